/*
 * Plays a timed scene of about five seconds over the room. init starts the fade-in, the zoom on
 * the television and a timer that calls close after four seconds; close fades out for one more and
 * removes the layer. The shared input block taken in init is given back only at the end of that
 * fade.
 */
#include "Classes/Scenes/TvAction.h"

#include "Classes/Common/InputBlocks.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Scenes/GameScene.h"

using namespace Actions;

bool TvAction::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    addChild(_root = root.get());
    _root->setOpacity(TRANSPARENT);
    _root->runAction(fadeIn(1));
    auto* tv = _root->child(Name::TV);
    beginSharedInputBlock();
    tv->runAction(sequence(delay(1.5f), scaleTo(0.1f, 1.1f)));
    after(0.3f, [] { AdManager::getInstance()->hideAllPanelView(); });
    after(4, [this] { close(); });
    return true;
}

void TvAction::close()
{
    // The room reloads its objects while this layer still covers it, before the fade uncovers
    // them.
    if (auto* game = GameScene::current())
        game->loadObjectLayers();
    _root->runAction(sequence(fadeOut(1), call([this] {
                                  removeFromParent();
                                  AdManager::getInstance()->showPanelView();
                                  endSharedInputBlock();
                              })));
}
