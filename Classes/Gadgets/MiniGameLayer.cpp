/*
 * Carries a mini-game from its title through the tutorial pages into play, and out to the host
 * again after a clear. The start button hands over to the derived game's startAnimation, which is
 * expected to end in showFirstPage; from there each tap on the black cover goes to tutorial, and
 * the last page leads to finishTutorial. _tutorialIndex holds the progress: below the page count
 * it is the page on show, and equal to it the tutorial is over. initGame has to succeed first,
 * since the other methods use the parts it finds.
 */
#include "Classes/Gadgets/MiniGameLayer.h"

#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/PhysicsBody.h"

using namespace Actions;
namespace Name = ObjectConstants::ObjectName;

bool MiniGameLayer::initGame(const Game& game)
{
    if (!BaseLayer::init(Colors::WHITE))
        return false;
    SoundManager::getInstance()->changeBackGroundMusic(game.music, SoundManager::BGM_MINI_GAME_VOLUME);
    _cleared = game.cleared;

    const auto root = loadLayout(game.layout);
    _root = root.get();
    addChild(root);
    root->setOpacity(TRANSPARENT);
    root->runAction(fadeIn(0.2f));

    _title = part<ImageView>(Name::TITLE);
    _clear = part<Widget>(Name::CLEAR);
    _black = part<Widget>(Name::BLACK);
    _start = part<Widget>(Name::START);
    _frame = part(Name::FRAME);
    _scoreDisplay = part(Name::SCORE);
    // Page names count from 1 and the vector from 0, so _tutorialIndex 0 is the page whose name
    // ends in 1.
    for (int page = 1; page <= game.pageCount; ++page)
        _tutorialPages.emplace_back(part<Widget>(Name::TUTORIAL_ + std::to_string(page)));
    return true;
}

void MiniGameLayer::localizePages(std::initializer_list<const char*> texts, const char* title)
{
    // Texts and pages pair up by order and the iterator is not checked, so there may be no more
    // texts than the pageCount given to initGame.
    auto page = _tutorialPages.begin();
    for (const char* text : texts) {
        auto* label = (*page++)->child<Text>(Name::LABEL);
        label->setString(text);
        label->setScale(0.9f);
    }
    _title->loadTexture(title);
}

void MiniGameLayer::setupButtons()
{
    setWidgetEvent(_start, [this] { pressStart(); });
    setWidgetEvent(_black, [this] { tutorial(); });
}

void MiniGameLayer::pressStart()
{
    // Switched off at the first tap, so the opening cannot be started twice.
    _start->setTouchEnabled(false);
    if (_tutorialIndex != 0)
        return;
    _scoreDisplay->setVisible(false);
    blockInputAtMost(2);
    playEffect(Sound::GAME_PUSH, 0.7f);
    _title->runAction(fadeOut(1));
    _start->runAction(fadeOut(1));
    startAnimation();
}

void MiniGameLayer::showFirstPage()
{
    // This call is what lets the cover take taps. It comes before the page's fade-in, so it cannot
    // turn the page itself.
    tutorial();
    _title->setVisible(false);
    _tutorialPages.front()->runAction(fadeTo(1, OPAQUE));
    _frame->runAction(fadeIn(1));
}

void MiniGameLayer::tutorial()
{
    _black->setTouchEnabled(true);
    const int count = static_cast<int>(_tutorialPages.size());
    // A tap while a page fades does nothing, and neither does the first call, before page 1 has come up.
    if (_tutorialIndex == count || _tutorialPages[_tutorialIndex]->getOpacity() != OPAQUE)
        return;
    // The index moves only when the fade-out has ended. With four pages, three taps take it from 0
    // to 3, and the fourth makes it 4, which equals count and starts the play.
    _tutorialPages[_tutorialIndex]->runAction(sequence(fadeOut(1), call([this, count] {
                                                           if (++_tutorialIndex == count)
                                                               return finishTutorial();
                                                           _tutorialPages[_tutorialIndex]->runAction(
                                                               sequence(delay(0.5f), fadeIn(1)));
                                                       })));
}

void MiniGameLayer::close()
{
    // Has to be asked before complete below sets the condition: a first clear blocks input for at
    // least a second, a replay for only 0.2.
    blockInputAtLeast(isComplete(_cleared) ? 0.2f : 1.0f);
    endSharedInputBlock();
    complete(_cleared);
    if (auto* game = GameScene::current())
        game->removeObjectLayer();
}

void MiniGameLayer::showParticle(Point point)
{
    playEffect(Sound::COLLISION, 0.7f);
    after(0.1f, [this, point] {
        auto star = Engine::ParticleSystem::create(Constants::Particle::STAR);
        if (!star)
            return;
        star->setPosition(point);
        star->setScale(0.5f);
        addChild(star, 100);
        // The star takes itself away after two seconds, so callers have nothing to tidy up.
        star->runAction(sequence(delay(2), removeSelf()));
    });
}

void MiniGameLayer::giveBody(Node* node, const Ptr<Engine::PhysicsBody>& body, bool dynamic, int category,
                             int collision, int contact)
{
    body->setDynamic(dynamic);
    body->setRotationEnable(dynamic);
    body->setMass(50);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    // Attached last, so that the body joins its node with mass and masks already in place.
    node->setPhysicsBody(body);
}
