/*
 * Shows the story's pages one after another and leads from the last one into the game. Setting the
 * text builds all the pages and schedules update, which types one character per tick on the
 * current page and stops when that page pauses or finishes. A tap then reads the page's two flags
 * to choose between completing a sentence, starting the next, turning the page and running the
 * ending. The page index and the tick schedule are the state that these steps share.
 */
#include "Classes/Common/SentenceLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/TutorialLayer.h"

using namespace Actions;

namespace {

// 191 of 255 is about three quarters opaque.
constexpr std::uint8_t BAND_OPACITY = 191;
constexpr Size BAND_SIZE{640, 200};
constexpr float FIRST_DELAY = 0.2f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Size COVER_SIZE{1000, 1500};
/// The lamplight of the pictures.
constexpr Color NEXT_MARK_COLOR{255, 217, 120, 255};

} // namespace

Ptr<SentenceLayer> SentenceLayer::createWithText(const std::string& text, const std::string& fileName,
                                                 const std::string& separator)
{
    return createWith<SentenceLayer>(&SentenceLayer::initWithText, text, fileName, separator);
}

bool SentenceLayer::initWithText(const std::string& text, const std::string& fileName, const std::string& separator)
{
    if (!BaseLayer::init(Colors::BLACK))
        return false;
    const float width = _windowSize.width, height = _windowSize.height;
    _nextMark = createButton({width * 0.8f, 75}, "▽", [] {});
    _nextMark->setName(NEXT_MARK);
    _nextMark->title().setColor(NEXT_MARK_COLOR);
    _closeButton = createButton({width * 0.5f, height * 0.05f}, "閉じる", [this] { _closeButton->setVisible(false); });
    _againButton = createButton({width * 0.2f, height * 0.06f}, "", [this] { _againButton->setVisible(false); });

    _container = make<Engine::Layer>();
    addChild(_container);

    setOpacity(BAND_OPACITY);
    setPositionY(-BAND_SIZE.height);
    setContentSize(BAND_SIZE);
    setSwallowTouches(false);
    // Comes last because it also starts the typing.
    setText(text, fileName, separator);
    return true;
}

// The button starts transparent and takes no touches of its own. An empty title gets the restart
// picture instead of text.
Ptr<Button> SentenceLayer::createButton(Point position, const std::string& title, Callback callback)
{
    auto button = make<Button>();
    button->setTitleText(title);
    button->title().setFontSize(static_cast<float>(_titleSize));
    if (title.empty())
        button->loadTexture(Constants::ImageFileName::AGAIN);
    button->setAnchorPoint({0.5f, 1});
    button->setPosition(position);
    button->setOpacity(TRANSPARENT);
    button->setTouchEnabled(false);
    button->setTouchCallback([callback = std::move(callback)](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            callback();
    });
    addChild(button);
    return button;
}

// The pages all lie at the same place, which shows nothing, as their labels are transparent until
// typed. A second call adds its pages after those already there.
void SentenceLayer::setText(const std::string& text, const std::string& fileName, const std::string& separator)
{
    const auto texts = Zelk::Common::splitString(text, separator);
    const auto files = Zelk::Common::splitString(fileName, separator);
    for (size_t i = 0; i < texts.size(); ++i) {
        // A page that lacks its picture's name has no picture, and loses nothing else.
        auto page = PageLayer::createWithText(texts[i], i < files.size() ? files[i] : "");
        page->setPositionX(0);
        _container->addChild(page);
        _pages.push_back(std::move(page));
    }
    typeOn(FIRST_DELAY);
}

void SentenceLayer::typeOn(float firstDelay)
{
    scheduleUpdate(INTERVAL, firstDelay);
}

void SentenceLayer::update(float /*seconds*/)
{
    auto& page = currentPage();
    // runAnimation clears the finished flag, so calling it on a finished page would start that
    // page over.
    if (!page.isFinishAnimete())
        page.runAnimation();
    if (!page.isRunningAnimete()) {
        unscheduleUpdate();
        blinkNextMark();
    }
}

void SentenceLayer::blinkNextMark()
{
    _nextMark->runAction(repeatForever(sequence(fadeIn(_fadeTime), fadeOut(_fadeTime))));
}

// The checks read the flags afresh, so their order decides what one tap does. A waiting page
// starts its next sentence on a later tick, so the same tap does not also complete it. During the
// last sentence of the last page, one tap shows it whole and begins the ending; on earlier pages,
// turning takes another tap.
bool SentenceLayer::onTouchBegan(const Touch& /*touch*/)
{
    _nextMark->stopAllActions();
    _nextMark->setOpacity(TRANSPARENT);
    auto& page = currentPage();
    if (page.isFinishAnimete() && !isLastPage()) {
        runSlideAnimation();
        return true;
    }
    if (!page.isRunningAnimete() && !page.isFinishAnimete())
        typeOn(INTERVAL);
    if (page.isRunningAnimete()) {
        page.runAnimationAll();
        unscheduleUpdate();
        blinkNextMark();
    }
    if (page.isFinishAnimete() && isLastPage()) {
        runEnding();
        showKeywordLayer();
    }
    return true;
}

void SentenceLayer::runSlideAnimation()
{
    const auto labels = currentPage().getLabel();
    size_t count = 0;
    for (const auto& sentence : labels)
        count += sentence.size();
    // A page without characters counts as one, which avoids dividing by zero.
    const float step = SLIDE_SECONDS / static_cast<float>(std::max<size_t>(count, 1));

    blockInputAtLeast(SLIDE_SECONDS);
    // The characters go from the end of the page back to its start.
    for (size_t k = 0; k < labels.size(); ++k) {
        for (size_t i = 0; i < labels[k].size(); ++i) {
            // A single sentence of 10 characters has a step of 0.05: the first waits 0.5 seconds
            // and the last 0.05. With several sentences the product can pass 0.5, hence the floor
            // of 0 below.
            const float wait = SLIDE_SECONDS - (static_cast<float>(k + 1) * step) * static_cast<float>(i);
            labels[k][i]->runAction(sequence(delay(std::max(wait, 0.0f)), fadeOut(_fadeTime)));
        }
    }
    // update types on the current page, so the index has to move before the ticks start again.
    ++_page;
    typeOn(SLIDE_SECONDS);
}

// The cover hangs on the scene's layer, and its steps capture nothing of this window, because the
// window may be gone before they have all run. From the tap, the cover is full after 4 seconds,
// the opening goes at 5, and at 8 the input block ends and the tutorial comes.
void SentenceLayer::runEnding()
{
    beginSharedInputBlock();
    after(1, [] { SoundManager::getInstance()->stopMusic(6); });

    auto cover = BaseLayer::create(Colors::BLACK);
    cover->setOpacity(TRANSPARENT);
    cover->setContentSize(COVER_SIZE);
    currentSceneLayer()->addChild(cover);
    cover->runAction(sequence(delay(1), easeInOut(fadeIn(3)), delay(1), call([] {
                                  // The opening, with this window in it, leaves the stack here.
                                  if (auto* game = GameScene::current())
                                      game->removeObjectLayer();
                              }),
                              easeInOut(fadeOut(3)), call([] {
                                  endSharedInputBlock();
                                  SoundManager::getInstance()->play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
                                  currentSceneLayer()->addChild(TutorialLayer::create());
                              }),
                              removeSelf()));
}

// Releasing empties the pages' sentence lists, so they have nothing left to type.
void SentenceLayer::close()
{
    for (const auto& page : _pages)
        page->release();
    _closeButton->setVisible(false);
}

// The index and the pages go back to the start before typing resumes, which waits the 0.2 seconds
// that the buttons take to fade.
void SentenceLayer::readAgain()
{
    _container->setPositionX(0);
    _page = 0;
    _closeButton->runAction(fadeOut(_fadeTime));
    _againButton->runAction(fadeOut(_fadeTime));
    for (const auto& page : _pages)
        page->reset();
    typeOn(_fadeTime);
}
