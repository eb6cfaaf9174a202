#pragma once

#include "Classes/Common/BaseLayer.h"

#include <array>

/// The pattern lock laid over the phone's home screen while the phone is locked: nine buttons that each show one of
/// three states, and a message. The states belong to the phone, not to one panel, so a phone opened again shows
/// what the last one left.
class PassCodeDisplay final : public Creatable<PassCodeDisplay, BaseLayer> {
public:
    static constexpr auto LAYER_NAME = "PassCodeDisplay.csb";
    static constexpr int BUTTONS = 9;
    using States = std::array<float, BUTTONS>;
    static constexpr States DEFAULT_SCALE{1, 1, 1, 1, 1, 1, 1, 1, 1};
    /// The pattern that would open the phone.
    static constexpr States CORRECT_SCALE{0, 2, 0, 0, 2, 0, 2, 0, 0};
    static inline States currentScale = DEFAULT_SCALE;
    static constexpr auto DEFAULT_MESSAGE_JP = "ロックされています";
    static constexpr auto DEFAULT_MESSAGE_EN = "It’s locked.";
    static constexpr auto ERROR_MESSAGE_JP = "パターンが一致しません";
    static constexpr auto ERROR_MESSAGE_EN = "not matched.";
    /// How near a finger must come to a button to reach it.
    static constexpr float REACH = 70;

    bool init() override;
    /// Fades the pattern out; the panel itself stays until its phone goes.
    void close();

    /// Opens the phone.
    void unlock(); // Kept for callers: nothing calls it here.
    /// Says that the pattern was wrong, and makes every button free to be drawn through again.
    void showErrorMessage(); // Kept for callers: nothing calls it here.
    /// The direction from b to a in degrees, clockwise from the leftward one: 0 to 360.
    static float getAngle(Point a, Point b); // Kept for callers: nothing calls it here.
    /// The first free button within reach of the stored point, or null.
    Button* getNextButton() const; // Kept for callers: nothing calls it here.
    /// How many buttons the pattern has passed through.
    int getPatternCount() const; // Kept for callers: nothing calls it here.

private:
    void setupButton(Button* button);
    void showState(Button& button) const;

    Node* _root = nullptr;
    Text* _message = nullptr;
    std::vector<Button*> _buttons;
    Point _touchPoint;
};
