#include "stage/Scheduler.h"

#include <algorithm>
#include <utility>

#include "stage/Node.h"

namespace pennant {

void Scheduler::tick(float dt) {
    const auto rank = [](const std::shared_ptr<Task>& task) { return std::pair(task->kind(), task->priority()); };
    for (auto& task : added_) {
        const auto place = std::ranges::upper_bound(tasks_, rank(task), {}, rank);
        tasks_.insert(place, std::move(task));
    }
    added_.clear();

    for (const auto& task : tasks_) {
        const Ref<Node> node = task->node();
        if (node && node->isRunning()) task->tick(dt);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->node(); });
}

}  // namespace pennant
