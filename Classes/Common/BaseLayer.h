#pragma once

#include "Classes/Common/Creatable.h"

/// The base of every view, overlay and dialog: a colour layer that keeps the touches inside it from what lies behind.
class BaseLayer : public Engine::ColorLayer {
public:
    static Ptr<BaseLayer> create(Color color = Colors::CLEAR);
    bool init() override { return init(Colors::CLEAR); }
    bool init(Color color);

    /// Claims the touch when the layer's box, taken in its parent's space, contains the window point.
    virtual bool onTouchBegan(const Touch& touch) { return getBoundingBox().contains(touch.location); }
    virtual void onTouchMoved(const Touch& /*touch*/) { }
    virtual void onTouchEnded(const Touch& /*touch*/) { }
    virtual void onTouchCancelled(const Touch& /*touch*/) { }
    /// With false, the layers behind hear the claimed touches too.
    void setSwallowTouches(bool swallows) { _listener->setSwallowTouches(swallows); }

    // The game scene calls these on its top view, whatever widget lies under the finger.
    virtual void touch(Point /*location*/) { }
    virtual void touchMoved(Point /*location*/) { }
    virtual void touchEnded(Point /*location*/) { }
    virtual void touchCanceled(Point /*location*/) { } // Kept for callers: does nothing here.

    /// Makes a tap run the callback, except while the memo pad slides in. Replaces the widget's earlier binding.
    static void setWidgetEvent(Widget* widget, Callback callback);

private:
    Ptr<Engine::TouchListener> _listener = make<Engine::TouchListener>();
};
