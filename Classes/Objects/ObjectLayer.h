#pragma once

#include "Classes/Objects/Page.h"

/// The base of every view on the game scene's stack. As a `Page` it stands for its first page.
class ObjectLayer : public BaseLayer, public Page {
public:
    enum class Direction { Next = 1, Previous = 3 };

    /// The band between header and footer, in its own space, and its height above the bottom of the window.
    static constexpr Rect PLAY_AREA{0, 0, 640, 736};
    static constexpr float PLAY_AREA_BOTTOM = 200;

    static Ptr<ObjectLayer> create(Rect rect);
    /// A view of one picture; given a widget, it zooms in from there.
    // Kept for callers: nothing calls it here.
    static Ptr<ObjectLayer> createDummyObjectLayer(const std::string& file, const Widget* from = nullptr);
    using BaseLayer::init;
    bool init(Rect rect);

    /// Brings the picture up to date with the tables: at creation, and whenever the view is on top again.
    virtual void loadLayer() { Engine::log("test"); }
    /// Slides the neighbouring wall in.
    virtual void switchThePoint(Direction direction);
    /// The game scene is popping the view; the callback removes it.
    virtual void close(const Callback& callback);
    /// What a view that shuts something, or leaves by itself, replaces.
    void close() { }             // Kept for callers: does nothing here.
    void show() { }              // Kept for callers: does nothing here.
    void setupSnowParticle() { } // Kept for callers: does nothing here.

    void touch(Point location) override { _lastTouch = location - Point{0, PLAY_AREA_BOTTOM}; }
    void touchMoved(Point location) override { ObjectLayer::touch(location); }
    void touchEnded(Point location) override { ObjectLayer::touch(location); }

    /// Makes the widget a pick-up spot, shown while the item is not got.
    void setItemEvent(
        ItemType item, Widget* spot, ItemType required = ITEM_NONE, Callback callback = [] {});
    /// Makes the widget a gingerbread man's spot, shown in the second round until he is found.
    void setBonusGameItem(ItemType location, Widget* spot);
    /// Views say `blockInputAtLeast`; this name of it stays for callers that use it.
    void touchBlock(float seconds) { blockInputAtLeast(seconds); } // Kept for callers: nothing calls it here.
    /// Zooms the page in from a point.
    void open(Point from);
    /// Fades in the parts "action_1", "action_2", … one after the other, as a cut-scene.
    void runActions(float delay, bool fadeOutAtEnd); // Kept for callers: nothing calls it here.

protected:
    /// Loads the layout into a view of the play area's size, with its "front" as the only page.
    bool initWithLayout(const std::string& file);
    /// The same, and then `setup`, `loadLayer` and `show`.
    bool initStandardView(const std::string& file);
    /// Binds the taps and spots.
    virtual void setup() { }
    void addPage(Widget* page);
    Page getPage(int index) const { return Page(_pages.at(index).get()); }

    /// Pops the top view after a delay, unless this view has gone by then.
    void leaveAfter(float seconds);
    /// The first time that a lock is found solved, records that and opens its furniture after a delay.
    void openOnce(ConditionType unlocked, ConditionType opened, float delay, Callback open);

    /// Seconds since the last press of a lock; far below 0 once the view is on its way out.
    float _elapsed = 0;
    /// In the play area's space.
    Point _lastTouch;

private:
    void noticeWhatHappenedElsewhere();

    int _pageIndex = 0;
    std::vector<Ptr<Widget>> _pages;
};

/// A view built in the usual way from the layout `Self::LAYER_NAME`.
template <class Self, class Base = ObjectLayer>
class StandardView : public Creatable<Self, Base> {
public:
    bool init() override { return this->initStandardView(Self::LAYER_NAME); }
};

/// A new view of that class, in the form in which a family's table names the view that a tap opens.
template <class View>
Ptr<ObjectLayer> createView()
{
    return View::create();
}
