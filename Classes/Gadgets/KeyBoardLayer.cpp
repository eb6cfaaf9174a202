/*
 * Shows a number pad that slides in from below and collects digits in `_input`. Each key reports
 * its touches to the handler made in `setupButton`, which passes a finished tap to `press`; that
 * edits the input and redraws it, or closes the pad. `PASSCODE` is compared in `close`, just to
 * decide whether the input is wiped.
 */
#include "Classes/Gadgets/KeyBoardLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/ObjectConstants.h"

using namespace Actions;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
/// How dark a key's cover turns while it is held.
constexpr std::uint8_t PRESSED = 51;

} // namespace

bool KeyBoardLayer::init()
{
    if (!BaseLayer::init(Colors::BLACK.withAlpha(TRANSPARENT)))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    addChild(root);
    _root = root.get();
    _keys = root->child(Name::KEY);
    _display = _keys->child<Text>("input");
    setWidgetEvent(root->child<Widget>(Name::CLOSE), [this] { close(); });
    setupButton(_keys->child<Widget>(Name::BACK));
    setupButton(_keys->child<Widget>(Name::OK));
    // The digit keys are found by the tags 0 to 9, which the layout must provide.
    for (int digit = 0; digit <= 9; ++digit)
        setupButton(_keys->childByTag<Widget>(digit));
    showInput();
    return true;
}

void KeyBoardLayer::setupButton(Widget* key)
{
    Node* cover = key->child(Name::BLACK);
    key->setTouchCallback([this, key, cover](TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            playEffect(Sound::VANITY_BTN, 0.5f);
            cover->runAction(fadeTo(0.1f, PRESSED));
            break;
        case TouchPhase::Moved:
            break;
        case TouchPhase::Cancelled:
            // The fade must stop first, or it would go on darkening the cover after the reset.
            cover->stopAllActions();
            cover->setOpacity(TRANSPARENT);
            break;
        case TouchPhase::Ended:
            cover->stopAllActions();
            cover->setOpacity(TRANSPARENT);
            press(*key);
            break;
        }
    });
}

// The tag tells whether a key is a digit, but its name is what gets appended. That name must be
// one character long: a longer one could step past `_maxLength`, which is tested for inequality
// only and from which `showInput` subtracts. Digits beyond the full length are dropped.
void KeyBoardLayer::press(const Widget& key)
{
    if (key.getName() == Name::BACK && !_input.empty())
        _input.pop_back();
    else if (key.getName() == Name::OK)
        return close();
    else if (_input.size() != _maxLength && key.getTag() >= 0 && key.getTag() <= 9)
        _input += key.getName();
    showInput();
}

void KeyBoardLayer::showInput()
{
    // The code so far, with a dash for each digit still to come.
    _display->setString(_input + std::string(_maxLength - _input.size(), '-'));
}

void KeyBoardLayer::show()
{
    blockInputAtMost(SLIDE_SECONDS);
    _keys->runAction(moveTo(SLIDE_SECONDS, {320, _keys->getContentSize().height}));
    _shown = true;
    setVisible(true);
}

void KeyBoardLayer::close()
{
    // A full but wrong code is wiped after a second, when the pad has already slid away. A partial
    // or correct one stays for the next opening.
    if (_input != PASSCODE && _input.size() == _maxLength) {
        after(1, [this] {
            _input.clear();
            showInput();
        });
    }
    // Hiding waits for the slide to end, while `_shown` turns false at once.
    _keys->runAction(sequence(moveTo(SLIDE_SECONDS, {320, 0}), call([this] { setVisible(false); })));
    _shown = false;
}
