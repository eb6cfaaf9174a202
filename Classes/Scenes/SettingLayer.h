#pragma once

#include "Classes/Common/BaseLayer.h"

/// The three switches for effects, music and vibration. Each takes effect and is stored at once.
class SettingLayer final : public Creatable<SettingLayer, BaseLayer> {
public:
    SettingLayer();
    ~SettingLayer() override;
    bool init() override;

    /// Whether the setting behind the switch of that name is on.
    static bool getFlg(const std::string& name);
    /// Toggles the setting behind the switch of that name.
    static void setFlg(const std::string& name);
    /// Shows a switch in its stored state, and makes a tap toggle it.
    static void setupButton(Widget* toggle);

    void setupSlider() { }                      // Kept for callers: does nothing here.
    void setSliderLabel(Widget* /*slider*/) { } // Kept for callers: does nothing here.
    void runAnimation() { }                     // Kept for callers: does nothing here.
    void setupBanner() { }                      // Kept for callers: does nothing here.

private:
    static void flip(Widget* toggle);
};
