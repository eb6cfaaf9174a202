#include "Engine/Core/Scheduler.h"

#include "Engine/Scene/Node.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Task> Scheduler::add(Node* owner, std::function<void(Task&, float)> step)
{
    return _tasks.emplace_back(std::make_shared<Task>(Task{std::move(step), owner}));
}

std::shared_ptr<Task> Scheduler::addTimer(Node* owner, float interval, float firstDelay,
                                          std::function<void(float)> callback)
{
    return add(owner, [=, remaining = double{firstDelay}](Task&, float seconds) mutable {
        remaining -= seconds;
        if (remaining > TIME_TOLERANCE)
            return;
        remaining = std::max(0.0, remaining + interval);
        callback(std::max(interval, seconds));
    });
}

void Scheduler::tick(float seconds)
{
    // By index: a task scheduled during the tick may grow the list, and waits for the next tick.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Task& task = *_tasks[i];
        if (task.stopped || (task.owner && !task.owner->isRunning()))
            continue;
        const Ptr<Node> keepAlive = task.owner;
        task.step(task, seconds);
    }
    // Dropping a closure may destroy what it holds, and a destructor may add tasks: so drop them outside the list.
    std::vector<std::shared_ptr<Task>> finished;
    std::erase_if(_tasks, [&](const auto& task) { return task->stopped && finished.emplace_back(task); });
    for (const auto& task : finished)
        task->step = nullptr;
}

void Scheduler::clear()
{
    for (const auto& task : std::exchange(_tasks, {})) {
        task->stopped = true;
        task->step = nullptr;
    }
}

} // namespace Engine
