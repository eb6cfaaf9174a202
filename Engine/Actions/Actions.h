#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>
#include <vector>

namespace Engine {

class Node;

/// A change of a node over time. It is only a description, so one action may run on many nodes, many times.
struct Action {
    struct Run {
        Node& target;
        /// Turns true when a callback stops the action; nothing further may happen then.
        const bool& stopped;
    };
    /// Brings the target to its state at a time from 0 to `duration`. Times never go back; the last is `duration`.
    using Seek = std::function<void(double)>;

    double duration = 0;
    /// Begins a run from the target's present state.
    std::function<Seek(Run)> start;
};

namespace Actions {

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

/// Fades start from the present opacity.
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Moves add up with each other and with positions set meanwhile.
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
/// Turns all the way to that angle, whole turns included.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

/// The same, but slow at both ends.
Action easeInOut(Action action, float rate = 2);
/// One after the other. Time left over from one goes to the next, so a long chain does not drift.
Action sequence(std::vector<Action> steps);
/// All at once.
Action spawn(std::vector<Action> parts);
/// The action must take time.
Action repeatForever(Action action);

template <class... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace Actions
} // namespace Engine
