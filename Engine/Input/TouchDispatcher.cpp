/*
 * Turns a finger's start into a set of claims and sends its later phases to the claimants alone. A
 * start collects the scene's listeners, sorts them and asks each in turn until one claims and
 * swallows the touch; moves and ends then look the finger up by its id. Listeners may change the
 * scene or the dispatcher while they are called, so the code works on copies and looks entries up
 * again.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

/// Says which node a new touch went to, by the end of its chain of names.
void logTaken(const Touch& touch, const Node& node)
{
    const auto* parent = node.getParent();
    log("touch %d taken by %s/%s", touch.finger, parent ? parent->getName().c_str() : "", node.getName().c_str());
}

} // namespace

void TouchDispatcher::dispatch(Node& scene, TouchPhase phase, int finger, Point location)
{
    if (phase != TouchPhase::Began)
        return follow(phase, finger, location);
    // A finger that comes down twice has lost its end somewhere.
    follow(TouchPhase::Cancelled, finger, location);
    begin(scene, {finger, location, location});
}

void TouchDispatcher::begin(Node& scene, const Touch& touch)
{
    std::vector<Claim> candidates;
    scene.forEachNode([&](Node& node) {
        for (const auto& listener : node.getTouchListeners())
            candidates.push_back({&node, listener});
    });
    // The reversal puts nodes visited last in front, and the stable sort keeps that among equals:
    // A (order 0), B (0), C (1) are asked as C, B, A.
    std::ranges::reverse(candidates);
    std::ranges::stable_sort(candidates, std::greater{}, [](const Claim& c) { return c.node->getGlobalZOrder(); });

    // Entered before any listener is asked, so that a finger dropped during the calls shows as
    // missing below. It stays even when nobody claims the touch.
    _fingers[touch.finger].location = touch.location;
    for (const auto& candidate : candidates) {
        if (!candidate.node->isRunning() || !candidate.listener->onTouchBegan(touch))
            continue;
        logTaken(touch, *candidate.node);
        const auto finger = _fingers.find(touch.finger);
        // The listener may have changed the scene.
        if (finger == _fingers.end())
            return;
        finger->second.claims.push_back(candidate);
        if (candidate.listener->swallowsTouches())
            return;
    }
}

void TouchDispatcher::follow(TouchPhase phase, int finger, Point location)
{
    const auto found = _fingers.find(finger);
    if (found == _fingers.end())
        return;
    const Touch touch{finger, location, std::exchange(found->second.location, location)};
    // A copy, because the entry may be erased here or by a handler; its pointers also keep nodes
    // and listeners alive until the loop ends.
    const auto claims = found->second.claims;
    // Erased before the handlers run, so one that cancels all touches does not get a second end
    // for this finger.
    if (phase != TouchPhase::Moved)
        _fingers.erase(found);

    for (const auto& [node, listener] : claims) {
        const auto handler = phase == TouchPhase::Moved ? listener->onTouchMoved
            : phase == TouchPhase::Ended                ? listener->onTouchEnded
                                                        : listener->onTouchCancelled;
        if (handler && node->isRunning())
            handler(touch);
    }
}

void TouchDispatcher::cancelAll()
{
    // Starts again from the first entry each time, since handlers may alter the map; `follow`
    // erases the finger, so the loop moves on.
    while (!_fingers.empty())
        follow(TouchPhase::Cancelled, _fingers.begin()->first, _fingers.begin()->second.location);
}

void TouchDispatcher::forgetAll()
{
    _fingers.clear();
}

void TouchDispatcher::dropDepartedNodes()
{
    // The finger itself stays, with its last location, even when no claim is left.
    for (auto& [id, finger] : _fingers)
        std::erase_if(finger.claims, [](const Claim& claim) { return !claim.node->isRunning(); });
}

bool TouchDispatcher::isClaimedBy(const std::function<bool(const Node&)>& sort) const
{
    return std::ranges::any_of(_fingers, [&](const auto& finger) {
        return std::ranges::any_of(finger.second.claims,
                                   [&](const Claim& claim) { return claim.node->isRunning() && sort(*claim.node); });
    });
}

} // namespace Engine
