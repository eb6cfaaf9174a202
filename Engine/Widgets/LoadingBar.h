#pragma once

#include "Engine/Widgets/ImageView.h"

namespace Engine {

/// A picture shown from its left edge up to a share of its width, as a bar that fills.
class LoadingBar : public ImageView {
public:
    /// From 0 to 100; whole at first.
    void setPercent(float percent);
    float getPercent() const { return _percent; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    float _percent = 100;
};

} // namespace Engine
