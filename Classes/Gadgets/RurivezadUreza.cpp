/*
 * Fills the shop's two lists and leads a tapped row to a game, to the password prompt or to a
 * question about leaving for a store page. Labels and colours are set once, while the lists are
 * built, but what a row of today's games does is decided at each tap from the progress conditions.
 * Rows of the ranking share one dialog, which is bound to the tapped row's link whenever it opens.
 * Leaving the shop goes through the current GameScene, which removes the layer.
 */
#include "Classes/Gadgets/RurivezadUreza.h"

#include "Classes/Common/Localized.h"
#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Gadgets/StoreInput.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Widgets/ListView.h"

using namespace Actions;

namespace {

constexpr float SCROLL_BAR_WIDTH = 5;
constexpr float ALERT_SECONDS = 0.5f;
constexpr Color OPEN_BLUE{0, 122, 255, 255};
constexpr Color GET_GREEN{0, 192, 23, 255};

// The layout's tags.
constexpr int TODAYS_LIST = 1, RANKING_LIST = 2;
constexpr int ALERT_GO = 1, ALERT_CANCEL = 2;

} // namespace

void RurivezadUreza::setup()
{
    onTap(Name::BACK, [this] { close(); });
    setupTodaysApp();
    setupRankingApp();
}

void RurivezadUreza::setupTodaysApp()
{
    auto* list = page()->childByTag<Engine::ListView>(TODAYS_LIST);
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    // Read once, for the look of the buttons only; openTodaysApp asks again at the tap.
    const bool installed = isComplete(SECOND_APP_INSTALLED);
    for (int row = 0; row < static_cast<int>(GAME_NAMES_EN.size()); ++row) {
        // Rows are named from 1 in the layout, while the name arrays count from 0.
        auto* item = list->child<Widget>(std::to_string(row + 1));
        auto* button = item->child(Name::BTN);
        const bool opens = row == 0 || installed;
        button->child<Text>(Name::LABEL)->setString(opens ? OPEN : GET);
        // The button's colour stays off its white title.
        button->setCascadeColorEnabled(false);
        button->setColor(opens ? OPEN_BLUE : GET_GREEN);
        if (!isJapanese()) {
            auto* name = item->child<Text>(Name::LABEL);
            name->setString(GAME_NAMES_EN.at(row));
            name->setScale(0.9f);
        }
        // The tap is bound to the whole row. The row number is captured by value, because the loop
        // variable is gone by the time the handler runs.
        setWidgetEvent(item, [this, row] { openTodaysApp(row); });
    }
}

void RurivezadUreza::openTodaysApp(int row)
{
    // Row 0 becomes ItemType 1 and row 1 becomes 2, so those two values have to stay in the order
    // of GAME_NAMES_EN.
    const auto play = [row] { showNextLayer(GameLayer::createWithItemType(static_cast<ItemType>(row + 1))); };
    // After the escape both games can be replayed freely. Before it, a game already cleared does
    // not open again, and a tap on its row does nothing.
    if (isComplete(ESCAPED))
        return play();
    if (row == 0) {
        if (!isComplete(BLOCK_GAME_CLEARED))
            play();
    } else if (!isComplete(SECOND_APP_INSTALLED)) {
        showAlart();
    } else if (!isComplete(JUMP_GAME_CLEARED)) {
        play();
    }
}

void RurivezadUreza::setupRankingApp()
{
    auto* list = page()->childByTag<Engine::ListView>(RANKING_LIST);
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (int row = 0; row < static_cast<int>(APP_NAMES_EN.size()); ++row) {
        auto* item = list->child<Widget>(std::to_string(row + 1));
        if (!isJapanese())
            item->child<Text>(Name::LABEL)->setString(APP_NAMES_EN.at(row));
        // The handler keeps its own copy of the link. STORE_LINKS takes its size from
        // APP_NAMES_EN, so the row is in range for both.
        setWidgetEvent(item, [this, url = std::string(STORE_LINKS.at(row))] { showAlart(url); });
    }
}

void RurivezadUreza::showAlart()
{
    page()->addChild(StoreInput::create());
}

void RurivezadUreza::showAlart(const std::string& url)
{
    // Keeps taps out for as long as the dialog takes to fade in; closeAlart does the same for the
    // way out.
    blockInputAtMost(ALERT_SECONDS);
    auto* dialog = part(Name::MESSAGE);
    auto* alart = dialog->child(Name::ALART);
    dialog->runAction(fadeIn(ALERT_SECONDS));
    dialog->setVisible(true);
    if (!isJapanese())
        alart->child<Text>(Name::LABEL)->setString(GO_STORE_EN);
    const auto dismiss = [this, dialog] { closeAlart(dialog); };
    // The dialog node itself dismisses too, just like the cancel button.
    setWidgetEvent(dialog, dismiss);
    setWidgetEvent(alart->childByTag<Widget>(ALERT_CANCEL), dismiss);
    // Bound at each opening, because the link differs from row to row.
    setWidgetEvent(alart->childByTag<Widget>(ALERT_GO), [url, dismiss] {
        NativeLauncher::jumpUrl(url);
        dismiss();
    });
}

void RurivezadUreza::closeAlart(Widget* dialog)
{
    blockInputAtMost(ALERT_SECONDS);
    // Hidden only after the fade has ended, or the dialog would vanish at once.
    dialog->runAction(sequence(fadeOut(ALERT_SECONDS), call([dialog] { dialog->setVisible(false); })));
}

// This label sits in an ALART node inside another ALART node, not in the MESSAGE dialog that
// showAlart(url) opens.
Text* RurivezadUreza::getAlartLabel() const
{
    return part(Name::ALART)->child(Name::ALART)->child<Text>(Name::LABEL);
}

void RurivezadUreza::showInstallMessage()
{
    // Longer than the three seconds before the shop closes, so no tap comes in between.
    blockInputAtLeast(10);
    getAlartLabel()->setColor({255, 0, 0, 255});
    setAlartMessage(japaneseOrEnglish(START_INSTALL_JP, START_INSTALL_EN));
    after(3, [this] { close(); });
}

void RurivezadUreza::showErrorMessage()
{
    StoreInput::flashError(*getAlartLabel(), japaneseOrEnglish(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void RurivezadUreza::close()
{
    // Without a running game scene there is nothing to leave, and the call does nothing.
    if (auto* game = GameScene::current())
        game->removeObjectLayer();
}
