#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Node;

/// Frame times are inexact, so a wait counts as over when it is this close to its end.
constexpr double TIME_TOLERANCE = 1e-4;

/// Work that goes on over frames: an action, a timer or a per-frame update.
struct Task {
    /// Called each frame with its duration. Sets `stopped` when it is done.
    std::function<void(Task&, float)> step;
    /// The task waits while its owner is not in a running scene. Null for a task that always runs.
    Node* owner = nullptr;
    bool stopped = false;
};

/// Runs tasks in the order in which they were added. One added during a frame starts with the next.
class Scheduler {
public:
    std::shared_ptr<Task> add(Node* owner, std::function<void(Task&, float)> step);
    /// Calls back after `firstDelay` seconds and then every `interval` (0 for each frame), with the time between calls.
    std::shared_ptr<Task> addTimer(Node* owner, float interval, float firstDelay, std::function<void(float)> callback);
    void tick(float seconds);
    void clear();

private:
    std::vector<std::shared_ptr<Task>> _tasks;
};

} // namespace Engine
