/*
 * Builds actions, each a duration and a start function that returns a seek function for one run.
 * Simple changes go through tween, which reads the node's state at the start and then sets it from
 * the share of time gone by. chain runs steps in turn for sequence and repeatForever, while
 * easeInOut and spawn wrap the seeks of other actions. What a run remembers lives in its seek
 * function, so the action itself stays reusable.
 */
#include "Engine/Actions/Actions.h"

#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace Engine::Actions {
namespace {

/// An action from a function that, given the target at the start, makes a setter for the share of time gone by.
template <class MakeSetter>
Action tween(float seconds, MakeSetter makeSetter)
{
    const double duration = std::max(0.0f, seconds);
    return {duration, [=](Action::Run run) -> Action::Seek {
                // The comparison also covers a duration of zero: any time then counts as the end,
                // and nothing is divided by zero.
                return [duration, set = makeSetter(run.target)](double time) mutable {
                    set(time < duration ? static_cast<float>(time / duration) : 1.0f);
                };
            }};
}

// Shifts both ends of the path by whatever others moved the node since the last step. Going from 0
// to 100, it sets 50 at half time; if something then puts the node at 60, the path becomes 10 to
// 110, and a share of 0.6 gives 70.
auto mover(Node& node, Point to)
{
    return [&node, from = node.getPosition(), to, last = node.getPosition()](float share) mutable {
        const Point movedByOthers = node.getPosition() - last;
        from += movedByOthers;
        to += movedByOthers;
        last = {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
        node.setPosition(last);
    };
}

// Unlike mover, this overwrites any rotation set by others during the run.
auto turner(Node& node, float to)
{
    return [&node, from = node.getRotation(), to](float share) { node.setRotation(std::lerp(from, to, share)); };
}

Action chain(std::vector<Action> list, double duration, bool loops)
{
    const auto steps = std::make_shared<const std::vector<Action>>(std::move(list));
    return {duration, [steps, loops](Action::Run run) -> Action::Seek {
                return [=, index = std::size_t{0}, begin = 0.0, seek = Action::Seek()](double time) mutable {
                    // One call may pass through several steps. With steps of 0.5, 0 and 1 second,
                    // a first call at 0.7 ends the first two and brings the third to 0.2. Each
                    // step starts only when reached, so it sees the state the earlier ones left.
                    // The stop flag is read every time round because a step's callback may have
                    // set it.
                    while (index < steps->size() && !run.stopped) {
                        const Action& step = (*steps)[index];
                        if (!seek)
                            seek = step.start(run);
                        // A step within the tolerance of its end counts as ended, so begin can lie
                        // slightly ahead of time; the next step's time is therefore kept from
                        // going below zero.
                        if (time - begin < step.duration - TIME_TOLERANCE)
                            return seek(std::max(0.0, time - begin));
                        // Emptying seek makes the next round start a fresh run, and lets this step
                        // reach its end only once, which is what makes a call fire once.
                        std::exchange(seek, nullptr)(step.duration);
                        begin += step.duration;
                        index = loops ? 0 : index + 1;
                    }
                };
            }};
}

} // namespace

Action delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return tween(0, [callback](Node&) { return [callback](float) { callback(); }; });
}

Action removeSelf()
{
    return tween(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = Colors::WHITE.withAlpha(node.getOpacity()), opacity](float share) {
            node.setOpacity(mix(from, from.withAlpha(opacity), share).a);
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [color](Node& node) {
        return [&node, from = node.getColor(), color](float share) { node.setColor(mix(from, color, share)); };
    });
}

Action moveTo(float seconds, Point position)
{
    return tween(seconds, [position](Node& node) { return mover(node, position); });
}

Action moveBy(float seconds, Point offset)
{
    return tween(seconds, [offset](Node& node) { return mover(node, node.getPosition() + offset); });
}

Action scaleTo(float seconds, float scale)
{
    return tween(seconds, [scale](Node& node) {
        return [&node, from = node.getScale(), scale](float share) { node.setScale(std::lerp(from, scale, share)); };
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [degrees](Node& node) { return turner(node, degrees); });
}

Action rotateBy(float seconds, float degrees)
{
    return tween(seconds, [degrees](Node& node) { return turner(node, node.getRotation() + degrees); });
}

Action easeInOut(Action action, float rate)
{
    const double duration = action.duration;
    return {duration, [=](Action::Run run) -> Action::Seek {
                return [duration, rate, seek = action.start(run)](double time) {
                    // Passes the exact end on, and keeps a duration of zero away from the
                    // division.
                    if (time >= duration)
                        return seek(duration);
                    const double share = time / duration;
                    // The curve is worked out from the nearer end and mirrored. At rate 2, a share
                    // of 0.25 becomes 0.125 and 0.75 becomes 0.875; a rate of 1 changes nothing.
                    const double fromEnd = std::pow(2 * std::min(share, 1 - share), rate) / 2;
                    seek(duration * (share < 0.5 ? fromEnd : 1 - fromEnd));
                };
            }};
}

Action sequence(std::vector<Action> steps)
{
    double duration = 0;
    for (const auto& step : steps)
        duration += step.duration;
    return chain(std::move(steps), duration, false);
}

Action repeatForever(Action action)
{
    // With a step of zero length, the loop in chain would never get past the present time and
    // would not return.
    assert(action.duration > TIME_TOLERANCE);
    return chain({std::move(action)}, std::numeric_limits<double>::infinity(), true);
}

Action spawn(std::vector<Action> parts)
{
    double duration = 0;
    for (auto& part : parts) {
        duration = std::max(duration, part.duration);
        // As a sequence of one, a part ends exactly once however long the others go on.
        part = sequence(part);
    }
    return {duration, [parts](Action::Run run) -> Action::Seek {
                std::vector<Action::Seek> seeks;
                seeks.reserve(parts.size());
                for (const auto& part : parts)
                    seeks.push_back(part.start(run));
                // Each part is a chain that checks the stop flag, so once a callback in one part
                // stops the run, the parts after it do nothing.
                return [seeks](double time) {
                    for (const auto& seek : seeks)
                        seek(time);
                };
            }};
}

} // namespace Engine::Actions
