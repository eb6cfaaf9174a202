#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>

namespace Engine {

/// A particle effect, as its ".plist" file gives it: one key for each field, and `…Variance` for a quantity's spread.
struct Effect {
    /// Each particle draws its own value, evenly within the variance on either side.
    struct Quantity {
        float value = 0, variance = 0;
    };

    std::string picture;
    /// Seconds of emission; below 0 for no end.
    float duration = -1;
    /// Particles per second.
    float rate = 0;
    /// The effect first shows as if it had already run this long.
    float prewarm = 0;
    /// The particles add light instead of covering.
    bool additive = false;
    /// The shares of its life in which a particle fades in and out.
    float fadeIn = 0, fadeOut = 0;
    Color startColor, endColor;
    Point gravity;

    /// In seconds, points and degrees; an `angle` of 0 is to the right, 90 upwards.
    Quantity life, x, y, angle, speed, size, rotation, spin;
    /// How far a particle swings from side to side.
    Quantity sway;
    /// Its size at the end of its life, as a share of that at the start.
    float growth = 1;

    /// Nothing, and reported, when the file is missing or malformed.
    static std::optional<Effect> load(const std::string& file);
};

} // namespace Engine
