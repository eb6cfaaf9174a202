/*
 * Clips a picture to the left part of its box, as wide as the percentage says.
 */
#include "Engine/Widgets/LoadingBar.h"

#include "Engine/Rendering/DrawList.h"

#include <algorithm>

namespace Engine {

void LoadingBar::setPercent(float percent)
{
    _percent = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::drawContent(DrawList& list, const DrawState& state) const
{
    if (_percent >= 100)
        return ImageView::drawContent(list, state);
    if (_percent <= 0)
        return;
    const Rect whole = getContentRect();
    const auto filled = [&] {
        list.addRect(state.transform, {0, 0, whole.width * _percent / 100, whole.height}, Colors::WHITE);
    };
    // The picture is cut, not squeezed: at 25 percent of a 200 point bar, its left 50 points show.
    list.clip(filled, false, [&] { ImageView::drawContent(list, state); });
}

} // namespace Engine
