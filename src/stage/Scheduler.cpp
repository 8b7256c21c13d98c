#include "stage/Scheduler.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/Prefetch.h"
#include "stage/Node.h"

namespace pennant {

void Scheduler::tick(float dt) {
    const auto rank = [](const std::shared_ptr<Task>& task) { return std::pair(task->kind(), task->priority()); };
    for (auto& task : added_) {
        const auto place = std::ranges::upper_bound(tasks_, rank(task), {}, rank);
        tasks_.insert(place, std::move(task));
    }
    added_.clear();

    // A frame meets its tasks and their nodes where the last frame's drawing has driven them out of the caches: each
    // is asked for a few tasks ahead of its turn, its node once the task has arrived.
    constexpr std::size_t kTasksAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    constexpr std::size_t kTaskLines = 2;
    for (std::size_t index = 0; index < tasks_.size(); ++index) {
        if (index + kTasksAhead < tasks_.size()) fetchLines(tasks_[index + kTasksAhead].get(), 0, kTaskLines);
        if (index + kNodesAhead < tasks_.size()) fetchNodeAhead(tasks_[index + kNodesAhead]->node());
        const auto& task = tasks_[index];
        const Ref<Node> node = task->node();
        if (node && node->isRunning()) task->tick(dt);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->node(); });
}

}  // namespace pennant
