#pragma once

#include "Classes/Common/BaseLayer.h"

/// The in-game menu. Once the way to the door is free, it also blinks the door's answer.
class MenuLayer final : public Creatable<MenuLayer, BaseLayer> {
public:
    MenuLayer();
    ~MenuLayer() override;
    bool init() override;

    void setupButtons();
    /// Unlike a room's spots, these taps also count while the memo pad slides in.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }
    /// Blinks the door's answer, now and every ten seconds.
    void action();
    void close();
    void showTutorialLayer();

    void setupVolumeIcon() { }  // Kept for callers: does nothing here.
    void switchingVolume() { }  // Kept for callers: does nothing here.
    void setVolumeTexture() { } // Kept for callers: does nothing here.

private:
    void showClue();
    void leaveForTitle();
    static void confirmNewGame();

    Node* _root = nullptr;
    std::vector<Node*> _marks;
};
