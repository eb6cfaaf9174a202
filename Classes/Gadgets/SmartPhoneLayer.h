#pragma once

#include "Classes/Objects/ObjectLayer.h"

class PassCodeDisplay;

/// The toy phone's home screen: a status bar and two games. While the phone is locked, the pattern panel lies over
/// it and hears the touches. The second game is grey until its installation has run, and until then opens the
/// store's password prompt instead.
class SmartPhoneLayer final : public StandardView<SmartPhoneLayer> {
public:
    static constexpr auto LAYER_NAME = "SmartPhoneLayer.csb";
    static constexpr auto STATUS_BAR = "StatusBar.csb";

    SmartPhoneLayer();
    ~SmartPhoneLayer() override;

    void loadLayer() override { }
    void touch(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void close(const Callback& callback) override;

    /// Downloads the second game before the player's eyes, and leaves its icon white.
    void startInstall(); // Kept for callers: nothing calls it here.

private:
    void setup() override;
    void setupIcons();
    void createStatusBar();
    /// The pattern panel, while the phone is locked.
    PassCodeDisplay* lock() const;

    Ptr<PassCodeDisplay> _passCode;
    Widget* _icon2 = nullptr;
    Widget* _icon3 = nullptr;
    Node* _gauge = nullptr;
    Node* _statusBar = nullptr;
};
