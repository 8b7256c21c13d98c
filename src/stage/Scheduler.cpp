#include "stage/Scheduler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "stage/Node.h"

namespace pennant {

void Task::release() {
    // A tick may hold the task again, or cancel it.
    for (; kept_ > 0 && node_; --kept_) tick(keptTime_);
    kept_ = 0;
    held_ = false;
}

bool Task::keep(float dt) {
    // So many are spent in the frame that would keep one more, at a count of the task's own, so that tasks held
    // together are not all spent in one frame and none has more to spend, when it is seen, than a few seconds' worth.
    constexpr std::uintptr_t kLeast = 120, kSpread = 241;
    const auto most = static_cast<int>(kLeast + (reinterpret_cast<std::uintptr_t>(this) >> 6) % kSpread);
    if (kept_ > 0 && (std::bit_cast<std::uint32_t>(dt) != std::bit_cast<std::uint32_t>(keptTime_) || kept_ >= most)) {
        return false;
    }
    keptTime_ = dt;
    ++kept_;
    return true;
}

void Scheduler::tick(float dt) {
    const auto rank = [](const std::shared_ptr<Task>& task) { return std::pair(task->kind(), task->priority()); };
    for (auto& task : added_) {
        const auto place = std::ranges::upper_bound(tasks_, rank(task), {}, rank);
        tasks_.insert(place, std::move(task));
    }
    added_.clear();

    for (const auto& task : tasks_) {
        // A held task's node is not read: it is on the stage, or it would have been released as it left.
        if (task->isHeld() && (!task->node() || task->keep(dt))) continue;
        const Ref<Node> node = task->node();
        if (!node || !node->isRunning()) continue;
        if (task->isHeld()) task->release();
        task->tick(dt);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->node(); });
}

}  // namespace pennant
