#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/ObjectConstants.h"

namespace Engine {
class PhysicsBody;
struct PhysicsContact;
} // namespace Engine

/// What the two mini-games share: a title with a start button, tutorial pages turned by a tap on the black cover,
/// physics bodies, a star burst, and the way out after a clear.
class MiniGameLayer : public BaseLayer {
public:
    /// The host passes the physics world's contacts on.
    virtual void onContactBegin(Engine::PhysicsContact& /*contact*/) { }
    virtual void onContactPostSolve(Engine::PhysicsContact& /*contact*/) { }

    void stopGame() { }                // Kept for callers: does nothing here.
    void runPlayer() { }               // Kept for callers: does nothing here.
    void moveField() { }               // Kept for callers: does nothing here.
    void setScore() { }                // Kept for callers: does nothing here.
    int getScore() const { return 0; } // Kept for callers: nothing calls it here.

    /// The star burst where something is hit.
    void showParticle(Point point);

protected:
    /// What sets one mini-game apart.
    struct Game {
        const char* layout;
        const char* music;
        ConditionType cleared;
        int pageCount;
    };

    /// Starts the game's music, loads its layout and finds the parts that every mini-game has.
    bool initGame(const Game& game);
    Node* root() const { return _root; }
    template <class T = Node>
    T* part(std::string_view name) const
    {
        return _root->child<T>(name);
    }

    /// English texts for the pages, in order, and the English title.
    void localizePages(std::initializer_list<const char*> texts, const char* title);
    /// Binds "start" to leave the title and "black" to turn the pages.
    void setupButtons();
    virtual void startAnimation() = 0;
    /// Turns to the next page; from the last one, into play.
    void tutorial();
    virtual void finishTutorial() = 0;
    /// Shows the first page once the title is gone.
    void showFirstPage();
    /// Completes the game's condition and leaves the host.
    void close();

    /// A body of the game's material: mass 50, no offset; dynamic, and turning, only when asked.
    static void giveBody(Node* node, const Ptr<Engine::PhysicsBody>& body, bool dynamic, int category, int collision,
                         int contact);

    ImageView* _title = nullptr;
    Widget* _clear = nullptr;
    Widget* _black = nullptr;
    Widget* _start = nullptr;
    Node* _frame = nullptr;
    Node* _scoreDisplay = nullptr;
    std::vector<Ptr<Widget>> _tutorialPages;
    int _tutorialIndex = 0;

private:
    void pressStart();

    Node* _root = nullptr;
    ConditionType _cleared = BLOCK_GAME_CLEARED;
};
