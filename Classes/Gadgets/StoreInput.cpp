/*
 * Shows the letter blocks and checks them against the answer on every frame rather than on a tap.
 * A tap stores the block's letter and restarts the clock; update() waits until the right letters
 * have stood long enough, then stops itself and starts the success message, which closes the
 * prompt. The letters are static, so they outlast a prompt that is tapped away, and
 * STORE_PASSWORD_ACCEPTED keeps the success from running twice.
 */
#include "Classes/Gadgets/StoreInput.h"

#include "Classes/Common/Localized.h"
#include "Classes/Scenes/GameScene.h"

#include <algorithm>

using namespace Actions;

namespace {

/// An answer must stand this long after the last tap before it counts.
constexpr float SETTLE_SECONDS = 0.3f;
constexpr Color PROMPT_COLOR = Colors::BLACK;
constexpr Color ALERT_COLOR{255, 0, 0, 255};

} // namespace

void StoreInput::setup()
{
    // After the success the blocks show the answer and take no taps; before it they show the
    // letters as they were last left.
    const bool accepted = isComplete(STORE_PASSWORD_ACCEPTED);
    for (int index = 0; index < BUTTOM_NUM; ++index) {
        auto* button = _buttons.at(index) = part<Button>(std::to_string(index + 1));
        button->setTouchEnabled(!accepted);
        button->setTitleText((accepted ? CORRECT_PASSWORDS : currentPassword).at(index));
        setupButton(button);
    }
    onTap([this] { removeFromParent(); });
    getAlartLabel()->setColor(PROMPT_COLOR);
    setAlartMessage(japaneseOrEnglish(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
    scheduleUpdate();
}

void StoreInput::setupButton(Button* button)
{
    const int index = std::stoi(button->getName()) - 1;
    // A letter that comes twice in its list counts as its later place.
    const auto& letters = PATTERN.at(index);
    // Searching backwards finds the later place: "n" in the sixth list stands at 0 and 3, the
    // search stops one step in, and 5 - 1 - 1 gives tag 3. A letter not in the list gets NO_TAG.
    const auto place = std::ranges::find(letters.rbegin(), letters.rend(), button->getTitleText());
    button->setTag(place == letters.rend() ? Node::NO_TAG : static_cast<int>(letters.rend() - place) - 1);
    setWidgetEvent(button, [this, button, index] {
        if (isComplete(STORE_PASSWORD_ACCEPTED))
            return;
        _elapsed = 0;
        setNextString(*button, index);
        playEffect(Sound::VANITY_BTN);
        currentPassword.at(index) = button->getTitleText();
    });
}

void StoreInput::update(float seconds)
{
    _elapsed += seconds;
    const bool matched = currentPassword == CORRECT_PASSWORDS && !isComplete(STORE_PASSWORD_ACCEPTED);
    blockBars(matched);
    if (matched && _elapsed > SETTLE_SECONDS) {
        blockInputAtMost(1);
        unscheduleUpdate();
        // No further update() will run to lift the block on the bars, so it must be lifted here.
        blockBars(false);
        showInstallMessage();
    }
}

void StoreInput::showInstallMessage()
{
    blockInputAtLeast(9.5f);
    // Completed now and not in close(), so that the views reloaded there already find the flag
    // set. The input block of 9.5 s outlasts the prompt, which goes after 2.5 s.
    complete(STORE_PASSWORD_ACCEPTED);
    getAlartLabel()->setColor(ALERT_COLOR);
    setAlartMessage(japaneseOrEnglish(START_INSTALL_JP, START_INSTALL_EN));
    after(2.5f, [this] { close(); });
}

void StoreInput::showErrorMessage()
{
    flashError(*getAlartLabel(), japaneseOrEnglish(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void StoreInput::flashError(Text& label, const char* prompt)
{
    // The block lasts as long as the whole sequence: 0.2 + 3 × 0.2 + 0.7 = 1.5 s.
    blockInputAtMost(1.5f);
    const auto blink = sequence(fadeOut(0.1f), fadeIn(0.1f));
    label.runAction(sequence(delay(0.2f), call([&label] {
                                 label.setColor(ALERT_COLOR);
                                 label.setString(japaneseOrEnglish(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN));
                             }),
                             blink, blink, blink, delay(0.7f), call([&label, prompt] {
                                 label.setColor(PROMPT_COLOR);
                                 label.setString(prompt);
                             })));
}

Text* StoreInput::getAlartLabel() const
{
    return part(Name::ALART)->child<Text>(Name::LABEL);
}

void StoreInput::close()
{
    if (auto* game = GameScene::current())
        game->loadObjectLayers();
    // Comes last, since leaving the parent may destroy this prompt.
    removeFromParent();
}
