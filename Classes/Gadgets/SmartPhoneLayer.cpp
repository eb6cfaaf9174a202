/*
 * Fills the phone's screen and passes touches on to the pattern panel for as long as the phone is
 * locked. setup() must run first, since it finds the icons and gauge and makes the status bar that
 * the other methods use without a check. The second icon's colour doubles as state: a tap reads it
 * to choose between the game and the password prompt, and startInstall() turns it from grey to
 * white.
 */
#include "Classes/Gadgets/SmartPhoneLayer.h"

#include "Classes/Common/Localized.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Gadgets/PassCodeDisplay.h"
#include "Classes/Gadgets/StoreInput.h"
#include "Engine/Widgets/LoadingBar.h"

using namespace Actions;

namespace {

constexpr Color GREY{128, 128, 128, 255};

} // namespace

SmartPhoneLayer::SmartPhoneLayer() = default;
SmartPhoneLayer::~SmartPhoneLayer() = default;

void SmartPhoneLayer::setup()
{
    // Once the phone is unlocked no panel is built and _passCode stays null, which lock() allows
    // for.
    if (!isComplete(PHONE_UNLOCKED)) {
        _passCode = PassCodeDisplay::create();
        addChild(_passCode);
    }
    _icon2 = part(std::string(Name::ICON) + "2");
    _icon3 = part(std::string(Name::ICON) + "3");
    _gauge = part<Node>(Name::GAUGE);
    // In Japanese the titles stay as the layout has them. The English pictures each need a scale
    // of their own.
    if (!isJapanese()) {
        namespace Picture = Constants::ImageFileName;
        const auto showTitle = [](Widget* icon, const char* file, float scale) {
            auto* label = icon->child<ImageView>(Name::LABEL);
            label->loadTexture(file);
            label->setScale(scale);
        };
        showTitle(_icon2, Picture::GAME_TITLE_EN_1, 0.44f);
        showTitle(_icon3, Picture::GAME_TITLE_EN_2, 0.35f);
    }
    setupIcons();
    createStatusBar();
}

void SmartPhoneLayer::setupIcons()
{
    setWidgetEvent(_icon2, [] { showNextLayer(GameLayer::createWithItemType(GameLayer::BLOCK_GAME)); });
    setWidgetEvent(_icon3, [this] {
        // A white icon is an installed game; the store's prompt guards one that is not.
        if (_icon3->getColor() == Colors::WHITE)
            showNextLayer(GameLayer::createWithItemType(GameLayer::JUMPING_GAME));
        else
            addChild(StoreInput::create());
    });
}

void SmartPhoneLayer::createStatusBar()
{
    const auto bar = loadLayout(STATUS_BAR);
    bar->setPosition({0, getContentSize().height - 30});
    bar->setOpacity(TRANSPARENT);
    bar->runAction(fadeIn(0.2f));
    addChild(bar);
    _statusBar = bar.get();
}

// Asked anew at every touch, so the panel stops hearing touches as soon as PHONE_UNLOCKED is
// complete, even though _passCode still holds it.
PassCodeDisplay* SmartPhoneLayer::lock() const
{
    return _passCode && !isComplete(PHONE_UNLOCKED) ? _passCode.get() : nullptr;
}

void SmartPhoneLayer::touch(Point location)
{
    if (auto* panel = lock())
        panel->touch(location);
}

void SmartPhoneLayer::touchMoved(Point location)
{
    if (auto* panel = lock())
        panel->touchMoved(location);
}

void SmartPhoneLayer::touchEnded(Point location)
{
    if (auto* panel = lock())
        panel->touchEnded(location);
}

void SmartPhoneLayer::close(const Callback& callback)
{
    _statusBar->runAction(fadeOut(0.2f));
    // An unlocked phone has no panel to close, so only the status bar fades before the base class
    // closes the view.
    if (auto* panel = lock())
        panel->close();
    ObjectLayer::close(callback);
}

void SmartPhoneLayer::startInstall()
{
    auto* title = _icon3->child(Name::LABEL);
    auto* percent = _gauge->child<Text>("%");
    auto* bar = _gauge->child<Engine::LoadingBar>(Name::GAUGE);
    title->setOpacity(TRANSPARENT);

    after(0.5f, [=, this] {
        blockInputAtMost(5);
        _icon3->setColor(GREY);
        _icon3->runAction(scaleTo(0.2f, 0.8f));
        _gauge->runAction(sequence(delay(0.5f), fadeIn(0.2f)));
        // The delays count from inside the first callback. The gauge has faded in at 0.5 + 0.5 +
        // 0.2 = 1.2 s, just when i = 0 writes "1%" (0.5 + 0.7), and a further step follows every
        // 0.04 s.
        for (int i = 0; i < 100; ++i) {
            after(0.7f + 0.04f * static_cast<float>(i), [=] {
                percent->setString(std::to_string(i + 1) + "%");
                bar->setPercent(static_cast<float>(i + 1));
            });
        }
    });
    after(5, [=, this] {
        _gauge->setVisible(false);
        // The level climbs from 128 to 255 in 1.27 s. It has to end on exactly 255, because the
        // icon's tap handler compares the colour with white; at i = 127 the title reaches opacity
        // 254.
        for (int i = 0; i < 128; ++i) {
            after(0.01f * static_cast<float>(i), [=, this] {
                const auto level = static_cast<std::uint8_t>(128 + i);
                _icon3->setColor({level, level, level, 255});
                _icon3->setOpacity(level);
                title->setOpacity(static_cast<std::uint8_t>(2 * i));
            });
        }
    });
}
