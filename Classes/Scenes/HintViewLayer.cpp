/*
 * Shows one hint's number and text on a panel that fades in, and removes itself after fading out.
 * The constructor sets the hint flag and hides the native ad, and the destructor reverses both, so
 * they hold for exactly as long as the object lives. init counts the hint, fills in the text and
 * binds the close button to close.
 */
#include "Classes/Scenes/HintViewLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Records/Hint.h"

using namespace Actions;

namespace {

namespace Layout = Constants::HintViewLayer;

constexpr auto NUMBER = "no";
/// The strip at the bottom of the window that is kept free for a banner.
constexpr float BANNER_HEIGHT = 100;
constexpr float WIDEST_TEXT = 500;
constexpr int OVERFLOW_WARNINGS = 5;

} // namespace

Ptr<HintViewLayer> HintViewLayer::create(const Hint* hint)
{
    auto view = make<HintViewLayer>();
    // When init fails, the last reference goes here, and the destructor clears the flag again.
    return view->init(hint) ? view : nullptr;
}

HintViewLayer::HintViewLayer()
{
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

HintViewLayer::~HintViewLayer()
{
    GameManager::getInstance()->setHintViewFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::init(const Hint* hint)
{
    if (!BaseLayer::init())
        return false;
    auto* data = DataManager::getInstance();
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    setContentSize(root->getContentSize());
    setPositionY(BANNER_HEIGHT);
    _panel = root->child(Layout::TEXTURE);
    _number = root->child<Text>(NUMBER);
    showText(*hint);

    root->setOpacity(TRANSPARENT);
    root->runAction(fadeIn(0.5f));
    _panel->setOpacity(TRANSPARENT);
    _panel->runAction(fadeIn(1));
    runAction(fadeIn(1));
    after(1, [] { AdManager::getInstance()->hideNativeMovie(); });
    setWidgetEvent(_panel->child<Widget>(Layout::CLOSE), [this] { close(); });
    return true;
}

void HintViewLayer::showText(const Hint& hint)
{
    _number->setString(std::to_string(hint.getHintId()));
    Hint::table()->output();

    // A cell cannot hold a comma, so a hint may write one as a star.
    auto words = hint.getHintText();
    // Only the first star is replaced: "a*b*c" is shown as "a,b*c". The change is made to a copy,
    // so the record keeps its stars.
    if (const auto star = words.find('*'); star != std::string::npos)
        words[star] = ',';
    auto* text = _panel->child<Text>(Layout::TEXT);
    text->setString(words);
    text->setScale(0.95f);
    // A text this wide is only reported in the log, with the hint's id; it is still shown.
    if (text->getContentSize().width >= WIDEST_TEXT) {
        for (int line = 0; line < OVERFLOW_WARNINGS; ++line)
            Engine::log("はみだし%d", hint.getHintId());
    }
}

void HintViewLayer::close()
{
    blockInputAtMost(1);
    playEffect(Sound::NO_BTN, 0.5f);
    _panel->runAction(fadeOut(1));
    _number->runAction(fadeOut(1));
    // Removal waits for the fade, since the view would otherwise vanish at once.
    runAction(sequence(fadeOut(1), removeSelf()));
}
