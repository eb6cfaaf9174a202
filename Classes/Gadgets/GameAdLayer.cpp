/*
 * Builds the panel from its layout, fades it in and ties each link to a button.
 */
#include "Classes/Gadgets/GameAdLayer.h"

#include "Classes/Common/Localized.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Platform/NativeLauncher.h"

bool GameAdLayer::init()
{
    namespace Names = Constants::GameAdLayer;
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(Names::NAME);
    addChild(root);
    auto* display = root->child(Names::DISPLYA);
    display->setOpacity(TRANSPARENT);
    display->runAction(Actions::fadeIn(0.5f));
    // Buttons are found by tag, so the layout must number them from 0 in the order of
    // `STORE_LINKS`. The callback outlives the loop and therefore captures `tag` by value.
    for (int tag = 0; tag < static_cast<int>(STORE_LINKS.size()); ++tag)
        setWidgetEvent(display->childByTag<Widget>(tag), [tag] { NativeLauncher::jumpUrl(STORE_LINKS.at(tag)); });
    if (!isJapanese()) {
        auto* caption = display->child<Text>(Names::LABEL);
        caption->setString(MessageConstants::GameMachine::EN_PLAY_MORE);
        caption->setFontName("");
    }
    return true;
}
