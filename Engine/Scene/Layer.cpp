/*
 * A layer takes the window's size once, when it is made; a colour layer fills that rectangle with
 * its tint.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

Layer::Layer()
{
    setContentSize(windowSize());
}

void ColorLayer::setFill(Color color)
{
    setColor(color);
    // Needed as well, since setColor keeps the old alpha.
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& transform, Color tint) const
{
    list.addRect(transform, getContentRect(), tint);
}

} // namespace Engine
