/*
 * Shows the stored settings as sliding switches and writes each tap straight back to DataManager.
 * A switch's node name is the key to its setting: setupButton and flip hand it to getFlg to read
 * and to setFlg to toggle. The switches keep no state of their own, so what they show is read back
 * after each change. The layer also hides the native movie while it opens and brings the ad panel
 * back when it is destroyed.
 */
#include "Classes/Scenes/SettingLayer.h"

#include "Classes/Common/Localized.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Engine/Audio/Audio.h"

using namespace Actions;

namespace {

namespace Layout = Constants::SettingLayer;

constexpr auto VIBRATION = "vib";
constexpr auto ON = "on";
constexpr float FLIP_SECONDS = 0.2f;

// Only x differs between the two states. setupButton takes x alone and keeps the layout's height,
// while flip moves the knob to the whole point.
Point knobPosition(bool on)
{
    return {on ? 117 : 63.5f, 61};
}

// Zero becomes FULL_VOLUME and anything else becomes zero, so there is no level in between.
int toggled(int volume)
{
    return volume == 0 ? DataManager::FULL_VOLUME : 0;
}

} // namespace

SettingLayer::SettingLayer()
{
    AdManager::getInstance()->hideNativeMovie();
}

SettingLayer::~SettingLayer()
{
    AdManager::getInstance()->showPanelView();
}

bool SettingLayer::init()
{
    if (!BaseLayer::init())
        return false;
    blockInputAtMost(1);
    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    root->setOpacity(TRANSPARENT);
    root->runAction(fadeIn(1));
    root->child(Layout::BLACK)->runAction(fadeIn(1));
    // The constructor has hidden the movie once; this second call also catches one that appears in
    // the meantime.
    after(0.2f, [] { AdManager::getInstance()->hideNativeMovie(); });

    auto* closeButton = root->child<Widget>(Layout::CLOSE);
    setWidgetEvent(closeButton, [this, closeButton] {
        // The fade lasts a second, and another tap in that time would start a second removal.
        closeButton->setTouchEnabled(false);
        playEffect(Sound::NO_BTN, 0.5f);
        closeButton->getParent()->runAction(sequence(fadeOut(1), call([this] { removeFromParent(); })));
    });
    for (const auto* name : {Layout::SE, Layout::BGM, VIBRATION})
        setupButton(root->child<Widget>(name));
    return true;
}

// A volume counts as on only when it equals FULL_VOLUME exactly. A name that matches no setting
// reads as off.
bool SettingLayer::getFlg(const std::string& name)
{
    const auto* data = DataManager::getInstance();
    if (name == Layout::SE)
        return data->getSeVolume() == DataManager::FULL_VOLUME;
    if (name == Layout::BGM)
        return data->getBgmVolume() == DataManager::FULL_VOLUME;
    return name == VIBRATION && data->isVib();
}

// A name that matches no setting changes nothing.
void SettingLayer::setFlg(const std::string& name)
{
    auto* data = DataManager::getInstance();
    if (name == Layout::SE) {
        data->saveSeVolume(toggled(data->getSeVolume()));
        Engine::log("%d", data->getSeVolume());
    } else if (name == Layout::BGM) {
        data->saveBgmVolume(toggled(data->getBgmVolume()));
        // getFlg is asked after the save, so it gives the new state. Music that is switched on
        // gets the default music volume, not FULL_VOLUME.
        Director::get().audio().setMusicVolume(getFlg(name) ? SoundManager::getInstance()->getDefaultBgmVolume() : 0);
    } else if (name == VIBRATION) {
        data->saveVibFlg(!data->isVib());
    }
}

void SettingLayer::setupButton(Widget* toggle)
{
    const bool on = getFlg(toggle->getName());
    toggle->child(ON)->setVisible(on);
    toggle->child(Name::BUTTON)->setPositionX(knobPosition(on).x);
    const bool japanese = isJapanese();
    // The layout carries both captions, a picture for Japanese and a label for other languages,
    // and exactly one of them is shown.
    toggle->child(Name::IMAGE)->setVisible(japanese);
    toggle->child(Name::LABEL)->setVisible(!japanese);
    setWidgetEvent(toggle, [toggle] { flip(toggle); });
}

void SettingLayer::flip(Widget* toggle)
{
    // The setting changes first; the sound, the lit part and the knob below all follow the value
    // read back.
    setFlg(toggle->getName());
    NativeLauncher::vibration();
    const bool on = getFlg(toggle->getName());
    playEffect(on ? Sound::SE_ON : Sound::SE_OFF, 0.5f);
    // The switch rests for the same 0.2 seconds that the knob travels, so two moves do not pull at
    // it at once. The timer runs on the switch because this static function has no layer.
    toggle->setTouchEnabled(false);
    toggle->after(FLIP_SECONDS, [toggle] { toggle->setTouchEnabled(true); });
    toggle->child(ON)->setVisible(on);
    toggle->child(Name::BUTTON)->runAction(easeInOut(moveTo(FLIP_SECONDS, knobPosition(on))));
}
