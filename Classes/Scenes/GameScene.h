#pragma once

#include "Classes/Scenes/Scene.h"

class BonusListLayer;
class ItemListLayer;
class ObjectLayer;

/// The screen on which the game is played: a header, a footer, and between them a stack of views over the room.
class GameScene final : public Creatable<GameScene, Zelk::Scene> {
public:
    /// The current scene layer if that is the game scene, else null.
    static GameScene* current();

    GameScene();
    ~GameScene() override;
    bool init() override;
    void update(float seconds) override { playTime += seconds; }

    /// Pushes a view and hides the one below.
    void addObjectLayer(Ptr<ObjectLayer> view);
    /// Pops the top view; the one below shows again and reloads. The room itself stays.
    void removeObjectLayer();
    void removeObjectLayer(int count);
    /// Lets every visible view reload, after a change made outside the views.
    void loadObjectLayers();
    /// Bottom first.
    std::vector<Ptr<ObjectLayer>> getObjectLayers() const;
    static Ptr<ObjectLayer> getFirstRoom();

    ItemListLayer* getItemListLayer() const { return _itemBar; }
    BonusListLayer* getBonusListLayer() const { return _gingerCounter; }

    /// Stores the play time and the touch count.
    void save() const;

    /// Places the bars, and shows them once the opening has been seen.
    void setVisibleAds();
    /// Places the bars, and shows or hides the strip that each keeps for a banner.
    void setVisibleAds(bool headerStrip, bool footerStrip);
    void hiddenButtons() { showBars(false); }
    /// With false, neither the back button nor the header takes touches.
    void setTouchBlockEnabled(bool enabled);
    void setBtnVisble(const ObjectLayer* view);
    void setBtnVisble(bool left, bool right, bool back);
    static void setWidgetEvent(Widget* button, Callback callback);
    /// Shows a one-button dialog a second from now.
    void showFrameLayer(const std::string& text, Callback callback);

    void adjusumentBarSize() { } // Kept for callers: does nothing here.
    void stopParticle() { }      // Kept for callers: does nothing here.
    void showParticle() { }      // Kept for callers: does nothing here.
    void hiddenParticle() { }    // Kept for callers: does nothing here.

    void touch(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchCancelled(Point /*location*/) override { _touchStart = {}; }

    /// In seconds.
    float playTime = 0;
    int touchCount = 0;

private:
    void bindFooter();
    void showBars(bool shown);
    void didFadeIn();

    Point _touchStart;
    Node* _header = nullptr;
    Node* _footer = nullptr;
    Node* _container = nullptr;
    Widget* _back = nullptr;
    Widget* _left = nullptr;
    Widget* _right = nullptr;
    Widget* _blocker = nullptr;
    ItemListLayer* _itemBar = nullptr;
    BonusListLayer* _gingerCounter = nullptr;
    std::vector<Ptr<ObjectLayer>> _views;
};
