/*
 * Builds a dialog from a layout, puts it on the current scene layer, and fades it in and out. The
 * order in `initWithText` matters: the frame is taken from the layout, its text and buttons are
 * found and bound, and only then do the type, the fade and the message follow, since these work on
 * the widgets found before. Unless a caller binds something else, the three buttons lead to
 * `close`, which fades the frame out and then removes the dialog. The ad manager is told when a
 * dialog is made and when it goes.
 */
#include "Classes/Common/FrameLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/SceneManager.h"

namespace Layout = Constants::FrameLayer;
namespace Messages = MessageConstants::FrameLayer;

namespace {

constexpr int DIALOG_ORDER = 100;
constexpr float FADE_SECONDS = 1;
constexpr float BUTTON_REST_SECONDS = 1;
constexpr float BUTTON_VOLUME = 0.5f;

constexpr std::pair<const char*, const char*> MESSAGE_PICTURES[] = {
    {"hint", Messages::HINT_MOVIE},      {"restart", Messages::NEW_GAME}, {"item", Messages::ITEM_MAX},
    {"movie", Messages::NOT_HINT_MOVIE}, {"bonus", Messages::GINGER},
};

} // namespace

FrameLayer::FrameLayer()
{
    AdManager::getInstance()->hideNativeMovie();
}

FrameLayer::~FrameLayer()
{
    // Covers a dialog that goes without its fade, for instance along with its parent. After
    // `close` the call is made a second time.
    AdManager::getInstance()->showPanelView();
}

Ptr<FrameLayer> FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& imageFile)
{
    return createWith<FrameLayer>(&FrameLayer::initWithText, type, message, imageFile);
}

Ptr<FrameLayer> FrameLayer::showInDeviceLanguage(FrameType type, const Localized& message, const std::string& imageFile)
{
    auto dialog = createWithText(type, message.en, imageFile);
    // On an English device `setMessage` is not called, so the pictures and button titles stay as
    // creation left them.
    if (deviceLanguage() != Language::English)
        dialog->setMessage(message.inDeviceLanguage());
    return dialog;
}

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& imageFile)
{
    if (!BaseLayer::init())
        return false;
    const auto layout = loadLayout(Layout::NAME);
    _frame = layout->child(Layout::FRAME);
    // The owning `_frame` keeps the frame alive between leaving the layout and joining this
    // dialog.
    _frame->removeFromParent();
    // Starts unseen, so that the fade in has its full way to go.
    _frame->setOpacity(TRANSPARENT);
    addChild(_frame);

    _type = type;
    _text = _frame->child<Text>(Layout::TEXT);
    _frame->child<ImageView>(Layout::IMAGE)->loadTexture(imageFile);
    createButtons();
    setup();
    runAnimation(true);
    show();

    if (message == Messages::GINGER || message == Messages::EN_GINGER)
        _text->setScale(1.2f);
    _frame->child("ad")->setVisible(message == "ad");
    setText(message);
    return true;
}

void FrameLayer::createButtons()
{
    _yes = _frame->child<Button>(Layout::YES);
    _no = _frame->child<Button>(Layout::NO);
    _close = _frame->child<Widget>("close");
    const auto closeWith = [this](const char* sound) {
        return [this, sound] {
            close();
            playEffect(sound, BUTTON_VOLUME);
        };
    };
    // These are defaults: `setTouchEvent` and `setTouchEventNo` later bind their own callback in
    // place of the one for Yes or No.
    setWidgetEvent(_yes, closeWith(Sound::YES_BTN));
    setWidgetEvent(_no, closeWith(Sound::NO_BTN));
    setWidgetEvent(_close, closeWith(Sound::NO_BTN));
    if (!isJapanese()) {
        _yes->setTitleText(EN_YES);
        _no->setTitleText(EN_NO);
    }
}

void FrameLayer::setup()
{
    if (_type == FrameType::Message)
        hiddenButtons();
    else if (_type == FrameType::Ok)
        hiddenNoButton();
}

void FrameLayer::hiddenButtons()
{
    // The list's type is spelled out because the buttons and the close widget have different
    // pointer types.
    for (Widget* button : std::initializer_list<Widget*>{_yes, _no, _close})
        button->setVisible(false);
    // With no buttons below it, the text moves to the middle of the frame's height.
    _text->setPositionY(_frame->getContentSize().center().y);
    _frame->child(Layout::FRAME)->setVisible(false);
}

void FrameLayer::hiddenNoButton()
{
    _no->setVisible(false);
    _close->setVisible(false);
    _yes->setPositionX(_frame->getContentSize().center().x);
    _yes->setTitleText(EN_OK);
}

void FrameLayer::setText(const std::string& message)
{
    _text->setString(isJapanese() ? "" : message);
}

void FrameLayer::setMessage(const std::string& message)
{
    setText(message);
    _yes->setTitleText(isJapanese() ? "" : EN_YES);
    _no->setTitleText(isJapanese() ? "" : EN_NO);
    showPicturesOf(message);
    // Only a text wider than the window is shrunk. A share of 1.2 gives 2.0 - 1.26 = 0.74, which
    // brings the text to about 0.89 of the window's width.
    if (const float share = _text->getContentSize().width / windowSize().width; share > 1)
        _text->setScale(static_cast<float>(2.0 - share * 1.05));
}

void FrameLayer::showPicturesOf(const std::string& message)
{
    // Every picture is set on each call, so the one of an earlier message disappears, and a
    // message outside the table shows none.
    for (const auto& [picture, itsMessage] : MESSAGE_PICTURES)
        _frame->child(picture)->setVisible(message == itsMessage);
    // For this message both buttons show their "hint" child in place of their usual picture,
    // whatever the language.
    const bool offersMovie = message == Messages::HINT_MOVIE;
    for (auto* button : {_yes, _no}) {
        button->child("hint")->setVisible(offersMovie);
        button->child(Layout::IMAGE)->setVisible(isJapanese() && !offersMovie);
    }
}

void FrameLayer::setTouchEvent(Callback callback)
{
    setWidgetEvent(_yes, [this, callback = std::move(callback)] {
        playEffect(Sound::YES_BTN, BUTTON_VOLUME);
        callback();
        // Closing comes last, so the dialog has not begun to fade while the callback runs.
        close();
    });
}

void FrameLayer::setTouchEventNo(Callback callback)
{
    setWidgetEvent(_no, [callback = std::move(callback)] {
        playEffect(Sound::YES_BTN, BUTTON_VOLUME);
        callback();
    });
}

void FrameLayer::setWidgetEvent(Widget* button, Callback callback)
{
    button->onTap([button, callback = std::move(callback)] {
        callback();
        // The rest starts once the callback has returned and keeps a quick second tap from running
        // it again.
        button->setTouchEnabled(false);
        button->after(BUTTON_REST_SECONDS, [button] { button->setTouchEnabled(true); });
    });
}

void FrameLayer::show()
{
    // Without a scene layer the dialog stays unattached, and a later call can still show it. The
    // parent test keeps it from being added twice.
    if (auto* layer = currentSceneLayer(); layer && !getParent())
        layer->addChild(this, DIALOG_ORDER);
}

void FrameLayer::runAnimation(bool show)
{
    // A block of its own lasts the whole fade, whereas the shared one could be ended early from
    // elsewhere.
    blockInputAtLeast(FADE_SECONDS);
    _yes->setTouchEnabled(show);
    _no->setTouchEnabled(show);
    if (show) {
        _frame->runAction(Actions::fadeIn(FADE_SECONDS));
        return;
    }
    // Removal waits for the fade and is the last step, as it may destroy the dialog that the
    // callback captured.
    _frame->runAction(Actions::sequence(Actions::fadeOut(FADE_SECONDS), Actions::call([this] {
                                            AdManager::getInstance()->showPanelView();
                                            removeFromParent();
                                        })));
}
