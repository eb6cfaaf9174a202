/*
 * Shows the lock's numbered buttons and steps one through its three states with each tap. A
 * button's name is its link to the data: less one, it is the slot in currentScale, which is static
 * and so outlives the panel. A tap changes that array first and then redraws the button from it.
 * The drawn-pattern methods keep their state elsewhere, in _touchPoint and in each button's touch
 * flag, where a button with touch turned off counts as already passed.
 */
#include "Classes/Gadgets/PassCodeDisplay.h"

#include "Classes/Common/Localized.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/ObjectConstants.h"

#include <algorithm>
#include <cmath>

using namespace Actions;

namespace {

// Button "7" gives 6. std::stoi throws on a name that does not start with a number, so only the
// buttons gathered in init may be passed.
int indexOf(const Node& button)
{
    return std::stoi(button.getName()) - 1;
}

} // namespace

bool PassCodeDisplay::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition({320, 368});
    addChild(root);
    _root = root.get();
    _message = root->child<Text>(Name::LABEL);
    _message->setString(japaneseOrEnglish(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
    for (int number = 1; number <= static_cast<int>(CORRECT_SCALE.size()); ++number) {
        auto* button = root->child<Button>(std::to_string(number));
        button->setTag(number);
        setupButton(button);
        _buttons.push_back(button);
    }
    return true;
}

void PassCodeDisplay::setupButton(Button* button)
{
    showState(*button);
    setWidgetEvent(button, [this, button] {
        // Asked at each tap and not once in init, so the buttons freeze as soon as the phone is
        // unlocked, even on a panel already open.
        if (isComplete(PHONE_UNLOCKED))
            return;
        playEffect(Sound::VANITY_BTN);
        float& state = currentScale.at(indexOf(*button));
        // Runs 0, 1, 2 and back to 0; from the default 1, two taps lead to 0. The floats hold only
        // small whole numbers, so comparing them with == is exact.
        state = state == 2 ? 0 : state + 1;
        showState(*button);
    });
}

// State 0 is the one with no mark: both children are hidden.
void PassCodeDisplay::showState(Button& button) const
{
    const float state = currentScale.at(indexOf(button));
    button.child("1")->setVisible(state == 1);
    button.child("2")->setVisible(state == 2);
}

void PassCodeDisplay::close()
{
    _root->runAction(fadeOut(0.2f));
}

void PassCodeDisplay::unlock()
{
    complete(PHONE_UNLOCKED);
    blockInputAtMost(1);
    playEffect(Sound::CORRECT);
    _touchPoint = {};
    _root->runAction(sequence(delay(1), call([this] {
                                  _root->runAction(spawn(scaleTo(0.5f, 1.2f), fadeOut(0.5f)));
                                  removeFromParent();
                              })));
}

void PassCodeDisplay::showErrorMessage()
{
    static constexpr Color RED{255, 0, 0, 255}, BLUE{0, 161, 255, 255};
    blockInputAtMost(1.6f);
    _touchPoint = {};
    for (Button* button : _buttons) {
        // An enabled button is a free one, so after this loop getPatternCount is back to 0.
        button->setTouchEnabled(true);
        Node* bar = button->child(Name::BAR);
        Node* ring = button->child(Name::RING);
        bar->runAction(sequence(delay(1), fadeOut(0.5f)));
        ring->setColor(RED);
        // The bar is turned back and shrunk to a hundredth of its width while faded out, and only
        // then made opaque, so the old line does not flash up again.
        ring->runAction(sequence(delay(1), fadeOut(0.5f), call([bar, ring] {
                                     ring->setColor(BLUE);
                                     bar->setRotation(0);
                                     bar->setScaleX(0.01f);
                                     bar->setOpacity(OPAQUE);
                                 })));
    }
    _message->setString(japaneseOrEnglish(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN));
    const auto blink = sequence(fadeOut(0.1f), fadeIn(0.1f));
    // Three blinks of 0.2 seconds and the one-second wait make 1.6, the same as the input block
    // above. Change both together.
    _message->runAction(sequence(blink, blink, blink, delay(1), call([this] {
                                     _message->setString(japaneseOrEnglish(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
                                 })));
}

float PassCodeDisplay::getAngle(Point a, Point b)
{
    // atan2 gives -180 to 180, so this is -360 to 0 before the next line folds it. With a straight
    // above b, 90 becomes -270 and then 90; with a to the right, 0 becomes -180 and then 180.
    const float degrees = -std::atan2(a.y - b.y, a.x - b.x) * 57.29578f - 180;
    return degrees < 0 ? degrees + 360 : degrees;
}

Button* PassCodeDisplay::getNextButton() const
{
    // Searched in number order, so of two free buttons within reach the lower number wins, not the
    // nearer one.
    const auto reached = std::ranges::find_if(_buttons, [this](const Button* button) {
        return button->isTouchEnabled() && (button->getPosition() - _touchPoint).length() < REACH;
    });
    return reached == _buttons.end() ? nullptr : *reached;
}

int PassCodeDisplay::getPatternCount() const
{
    return static_cast<int>(std::ranges::count_if(_buttons, [](const Button* b) { return !b->isTouchEnabled(); }));
}
