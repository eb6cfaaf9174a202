#pragma once

#include "Tools/Stage/Stage.h"

#include <random>

/// What a run found wrong; its script replays the run up to it.
struct MonkeyFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A player that knows the game but not the answers: it plays a stage at random, through the real touch dispatch,
/// and writes every line that it carries out to its record, as a script that the stage replays exactly.
class Monkey {
public:
    /// The longest that input may stay blocked, in seconds of game time.
    static constexpr double BLOCK_LIMIT = 15;

    Monkey(Stage& stage, unsigned seed, std::ostream& record);

    /// Carries out a line of a script, after writing it down.
    void run(const std::string& line);
    /// Carries out a script. Leniently, it passes over expectations, and over taps on nodes or bar slots that are not
    /// there, as a player passes over what is done already; it writes those down as comments.
    void replay(const std::vector<std::string>& lines, bool leniently = false);
    /// Plays until this many fingers have come down.
    void play(long touches);
    long touches() const { return _touches; }
    /// Goes back to the room's walls, with no view or overlay open, by the ways out that a player sees; fails if
    /// there are none.
    void goBackToTheRoom();

private:
    /// Whether a lenient replay passes over the line.
    bool isPassedOver(const std::string& line) const;
    void act();
    void tapSpot();
    void tapHeldItem();
    void tapAnywhere();
    void drag();
    void pinch();
    void openOverlay();
    void leaveForAWhile();
    void quitAndComeBack();
    void waitABit();
    void typeSomething();

    /// Where a finger comes down: on a live spot, or anywhere.
    Point target(bool live);
    /// A point of a widget that takes touches, the front-most ones more often.
    std::optional<Point> liveSpot();
    Point anywhere();
    /// The widget that a tap there reaches first.
    const Widget* spotAt(Point location) const;
    /// Facing a wall, with nothing over it.
    bool isInRoom() const;
    /// Whether the widget that a tap there reaches first is the menu's new game.
    bool startsNewGame(Point location) const;
    Point near(Point point);
    void tapAt(Point point);
    /// Fails if input has been blocked for longer than the limit.
    void checkFree();

    int below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_random); }

    Stage& _stage;
    std::mt19937 _random;
    std::ostream& _record;
    long _touches = 0;
    std::optional<double> _blockedSince;
};
