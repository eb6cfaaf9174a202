/*
 * Creates one of the two mini-games from the item number and acts as its go-between for touches,
 * contacts and closing. The game is held in `_game`, which each forwarding method checks before
 * use.
 */
#include "Classes/Gadgets/GameLayer.h"

#include "Classes/Gadgets/FirstGameLayer.h"
#include "Classes/Gadgets/SecondGameLayer.h"
#include "Classes/Manager/SceneManager.h"

namespace {

/// The game scene's play area, in window points.
constexpr float PLAY_BOTTOM = 200, PLAY_TOP = 936;

} // namespace

Ptr<GameLayer> GameLayer::createWithItemType(ItemType number)
{
    return createWith<GameLayer>(&GameLayer::initWithItemType, number);
}

bool GameLayer::initWithItemType(ItemType number)
{
    if (!ObjectLayer::init(PLAY_AREA))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    addChild(root);
    addPage(root->child<Widget>(Name::FRONT));
    if (number == JUMPING_GAME)
        _game = SecondGameLayer::create();
    else
        _game = FirstGameLayer::create();
    show();
    addChild(_game);
    return true;
}

void GameLayer::touch(Point location)
{
    // Just the start of a touch is confined to the play area; moves and ends pass on from
    // anywhere, so a drag may leave it.
    if (_game && location.y > PLAY_BOTTOM && location.y < PLAY_TOP)
        _game->touch(location);
}

void GameLayer::touchMoved(Point location)
{
    if (_game)
        _game->touchMoved(location);
}

void GameLayer::touchEnded(Point location)
{
    if (_game)
        _game->touchEnded(location);
}

void GameLayer::onContactBegin(Engine::PhysicsContact& contact)
{
    if (_game)
        _game->onContactBegin(contact);
}

void GameLayer::onContactSolve(Engine::PhysicsContact& contact)
{
    // Solved contacts go to block breaking alone, while `onContactBegin` serves either game. The
    // cast also yields null for an empty `_game`.
    if (dynamic_cast<FirstGameLayer*>(_game.get()))
        _game->onContactPostSolve(contact);
}

void GameLayer::close(const Callback& callback)
{
    // The callback takes the host off the scene and the stack; it must last until this step is over.
    const Ptr<GameLayer> self = this;
    // Game and host turn transparent before the callback runs.
    if (_game)
        _game->setOpacity(TRANSPARENT);
    setOpacity(TRANSPARENT);
    ObjectLayer::close(callback);
    SoundManager::getInstance()->changeBackGroundMusic(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}
