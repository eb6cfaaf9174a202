/*
 * Creates the layer in two steps, allocation and then `init`, which paints it and routes the four
 * touch phases of its own listener to the virtual handlers, so that a subclass reacts by
 * overriding them.
 */
#include "Classes/Common/BaseLayer.h"

#include "Classes/Common/InputBlocks.h"

Ptr<BaseLayer> BaseLayer::create(Color color)
{
    auto layer = make<BaseLayer>();
    return layer->init(color) ? layer : nullptr;
}

bool BaseLayer::init(Color color)
{
    setFill(color);
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = std::bind_front(&BaseLayer::onTouchBegan, this);
    _listener->onTouchMoved = std::bind_front(&BaseLayer::onTouchMoved, this);
    _listener->onTouchEnded = std::bind_front(&BaseLayer::onTouchEnded, this);
    _listener->onTouchCancelled = std::bind_front(&BaseLayer::onTouchCancelled, this);
    addTouchListener(_listener);
    return true;
}

void BaseLayer::setWidgetEvent(Widget* widget, Callback callback)
{
    // The memo pad is asked at each tap, not once when the callback is bound.
    widget->onTap([callback = std::move(callback)] {
        if (!isMemoPadSliding())
            callback();
    });
}
