#pragma once

#include "Engine/Widgets/ImageView.h"

namespace Engine {

/// Rows shown through the widget's own box, which the finger drags up and down. The rows are its children, placed
/// as for any node, the first at the top; its own picture stays where it is behind them. A drag that begins on a
/// row takes the touch from that row, so a scroll never taps. A thin bar at the right edge shows where the view
/// stands while it moves, and for a moment when the list appears.
class ListView : public ImageView {
public:
    /// A drag shorter than this is still a tap.
    static constexpr float DRAG_DISTANCE = 10;

    ListView();

    void setScrollBarWidth(float width) { _barWidth = width; }
    float getScrollBarWidth() const { return _barWidth; }
    void setScrollBarColor(Color color) { _barColor = color; }

    /// How far the rows stand above where they were placed: 0 at the top, at most the range.
    float getScrollOffset() const { return _offset; }
    /// How far the rows can move: how much of them lies below the box at the top.
    float getScrollRange() const;
    /// At once, within the range.
    void scrollTo(float offset);
    /// The share of a second for which the bar is still seen, from 0 to 1.
    float getScrollBarOpacity() const;

    bool showsChildrenAt(Point location) const override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;
    void onEnter() override;

private:
    bool catchTouch(const Touch& touch);
    void follow(const Touch& touch);
    void letGo();
    void moveBy(float distance);
    void step(float seconds);
    Rect barRect() const;

    float _offset = 0;
    float _barWidth = 5;
    Color _barColor{95, 53, 38, 170};
    /// The finger's way since it came down, and whether that is a drag yet.
    float _travel = 0;
    bool _held = false;
    bool _dragging = false;
    /// Points per second, upwards; measured while dragging, spent while gliding.
    float _velocity = 0;
    float _movedSinceStep = 0;
    /// Seconds for which the bar stays, before it fades.
    float _barTime = 0;
};

} // namespace Engine
