/*
 * Brings in the title step by step and leads on to the game. The _fade widget serves twice: it
 * first covers the scene and fades away, and then, though transparent, takes the tap that starts
 * the game. The steps run from init through runFadeSequence and showTitleName to
 * showPromptOnceFree, each started by a delay or by the end of the one before. A tap on _fade and
 * a confirmed new game both leave through sceneTransition.
 */
#include "Classes/Scenes/TitleScene.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/LineAt.h"

#include <algorithm>

using namespace Actions;

namespace {

namespace Layout = Constants::TitleScene;

constexpr float IMAGE_FADE_SECONDS = 0.5f;
/// The words under the title that say a tap begins the game.
constexpr auto PROMPT = "prompt";
// About 55 percent of full opacity; the prompt swings between this and OPAQUE, one second each
// way.
constexpr std::uint8_t PROMPT_LOW = 140;
constexpr float PROMPT_FADE_SECONDS = 0.6f;

} // namespace

bool TitleScene::init()
{
    const auto root = loadLayout(Layout::NAME);
    addChild(_root = root.get());
    // Found, and left hidden: none of them is offered.
    for (const auto* unused : {Layout::NEW_GAME, Layout::LOAD_GAME, Layout::CREDIT})
        _root->child<Widget>(unused);
    _name = _root->child<Widget>(Layout::TITLE_NAME);
    _titleChange = _root->child<Widget>(Layout::TITLE_CHANGE);
    _fade = _root->child<Widget>(Layout::FADE);
    _challenge = _root->child<Widget>(Layout::CHALLENGE);
    _obj = _root->child<Widget>(Name::OBJ);

    // The layout keeps this one hidden and untouchable, since it would skip the whole game.
    setWidgetEvent(_root->child<Widget>("Button"),
                   [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Clear); });
    // The extras appear only once ESCAPED is complete; runFadeSequence does the same for
    // _titleChange.
    _challenge->setVisible(isComplete(ESCAPED));
    _obj->setVisible(isComplete(ESCAPED));
    runFadeSequence();
    showSnow();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void TitleScene::runFadeSequence()
{
    _titleChange->setVisible(isComplete(ESCAPED));
    // The handler is attached early, but it is the last step of showTitleName that turns the
    // widget's touch on.
    setWidgetEvent(_fade, [this] { sceneTransition(SceneManager::SceneType::Game); });
    // Coming back from another scene, the title waits for the white fade that brings it in.
    const float wait = currentSceneLayer() ? SceneManager::FADE_SECONDS : 0;
    after(wait, [this] { showTitleName(); });
    // Made opaque before the wait, so that the scene stays covered until the two-second fade-out
    // begins.
    _fade->setOpacity(OPAQUE);
    _fade->runAction(sequence(delay(wait), fadeOut(2)));
}

// The name is in after 1 + 2 = 3 seconds, the invitation is added at 3.2 if it is due, and touch
// and prompt follow at 3.4. The invitation must come first, because showPromptOnceFree looks for
// it among the children and would otherwise find the way free.
void TitleScene::showTitleName()
{
    _challenge->runAction(sequence(delay(1), fadeIn(2)));
    _name->runAction(sequence(delay(1), easeInOut(fadeIn(2)), delay(0.2f), call([this] {
                                  if (!DataManager::getInstance()->isShowLineAt())
                                      addChild(LineAt::create());
                              }),
                              delay(0.2f), call([this] {
                                  _fade->setTouchEnabled(true);
                                  showPromptOnceFree();
                              })));
}

void TitleScene::showPromptOnceFree()
{
    // The invitation takes every touch until it has gone, and its closing blocks input a little longer still, so the
    // prompt waits for both.
    schedule(PROMPT, [this](float) {
        // The invitation is recognised by its type, so it holds the prompt back until it is no
        // longer a child of this scene.
        if (isInputBlocked()
            || std::ranges::any_of(getChildren(), [](const auto& child) { return dynamic_cast<LineAt*>(child.get()); }))
            return;
        unschedule(PROMPT);
        // It breathes from now on, so that the player sees that the title waits.
        _name->child(PROMPT)->runAction(
            sequence(easeInOut(fadeIn(PROMPT_FADE_SECONDS)),
                     repeatForever(sequence(easeInOut(fadeTo(1, PROMPT_LOW)), easeInOut(fadeTo(1, OPAQUE))))));
    });
}

// The scene change is requested only when the white layer covers everything. Input stays blocked
// until then, so a second tap cannot lay another white layer over the first.
void TitleScene::sceneTransition(SceneManager::SceneType type)
{
    beginSharedInputBlock();
    auto white = BaseLayer::create(Colors::WHITE);
    white->setOpacity(TRANSPARENT);
    addChild(white);
    // type is captured by value because the callback runs long after this function has returned.
    white->runAction(sequence(fadeIn(SceneManager::FADE_SECONDS), call([type] {
                                  SceneManager::getInstance()->sceneWithFade(type, SceneManager::FADE_SECONDS);
                                  endSharedInputBlock();
                              })));
}

void TitleScene::fadeLabels(float delayTime)
{
    _name->runAction(sequence(delay(delayTime), fadeIn(3)));
    // This is twice the time that the name needs with its delay: with a delayTime of 2 the fade
    // ends after 5 seconds and the setup follows after 10.
    after(2 * delayTime + 6, [] { NativeLauncher::setupNotification(); });
}

// Puts a picture in the middle of the window and removes it on a tap. Without fade it does not
// start out transparent.
void TitleScene::showImage(const std::string& file, bool fade)
{
    blockInputAtMost(IMAGE_FADE_SECONDS);
    auto image = make<ImageView>(file);
    image->setPosition({windowSize().width / 2, windowSize().height / 2});
    image->setAnchorPoint({0.5f, 0.5f});
    image->setTouchEnabled(true);
    if (fade)
        image->setOpacity(TRANSPARENT);
    image->runAction(fadeIn(IMAGE_FADE_SECONDS));
    // The handler is stored in the widget itself, so it holds a plain pointer; an owning one would
    // make the widget keep itself alive.
    Widget* shown = image.get();
    setWidgetEvent(shown, [shown] {
        // Blocks input for as long as the picture fades, so that another tap does not start a
        // second removal.
        blockInputAtMost(IMAGE_FADE_SECONDS);
        shown->runAction(sequence(fadeOut(IMAGE_FADE_SECONDS), removeSelf()));
    });
    addChild(image);
}

void TitleScene::showFrameLayer()
{
    namespace Message = MessageConstants::FrameLayer;
    blockInputAtMost(1);
    FrameLayer::showInDeviceLanguage(FrameLayer::FrameType::YesNo,
                                     {Message::NEW_GAME, Message::EN_NEW_GAME, Message::KO_NEW_GAME},
                                     FrameLayer::fileName::WARNING)
        ->setTouchEvent([this] {
            // Progress is reset before the transition is started, so the game scene begins from
            // the cleared data.
            ProgressManager::getInstance()->resetAllData();
            sceneTransition(SceneManager::SceneType::Game);
            AdManager::getInstance()->hideNativeMovie();
        });
}
