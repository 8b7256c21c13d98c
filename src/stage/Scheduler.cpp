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
    // is asked for a few tasks ahead of its turn, its node once the task has arrived, and then, a task nearer each
    // time, a level more of the ancestors that a change of the node marks, each once its child has arrived.
    constexpr std::size_t kTasksAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    constexpr std::size_t kTaskLines = 2;
    for (std::size_t index = 0; index < tasks_.size(); ++index) {
        if (index + kTasksAhead < tasks_.size()) fetchLines(tasks_[index + kTasksAhead].get(), 0, kTaskLines);
        if (index + kNodesAhead < tasks_.size()) {
            const Node* node = tasks_[index + kNodesAhead]->node();
            fetchNodeAhead(node);
            if (node) node->fetchMarkingAhead();
        }
        for (std::size_t ahead = 1; ahead < kNodesAhead && index + ahead < tasks_.size(); ++ahead) {
            const Node* ancestor = tasks_[index + ahead]->node();
            for (std::size_t level = ahead; level < kNodesAhead && ancestor; ++level) ancestor = ancestor->parent();
            if (ancestor) ancestor->fetchMarkingAhead();
        }
        const auto& task = tasks_[index];
        const Ref<Node> node = task->node();
        if (node && node->isRunning()) task->tick(dt);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->node(); });
}

}  // namespace pennant
