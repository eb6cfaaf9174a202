#pragma once

#include "Classes/Common/BaseLayer.h"

namespace Engine {
class ParticleSystem;
}

/// A busy overlay: it darkens the screen, swirls snowflakes in the middle and keeps all input off from
/// `startAnimation` to `stopAnimation`. Touches that begin on it still reach what lies below; the input block stops
/// them.
class IndicatorLayer final : public Creatable<IndicatorLayer, BaseLayer> {
public:
    static constexpr auto indicatorFileName = "indicator.png";
    static constexpr auto PARTICLE_FILE = "indicator.plist";

    IndicatorLayer();
    ~IndicatorLayer() override;
    bool init() override;

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return _animating; }

private:
    Ptr<Engine::ParticleSystem> _particle;
    bool _animating = false;
};
