// The timers and running actions of a node.

#include <algorithm>
#include <limits>

#include "stage/Actions.h"
#include "stage/Director.h"
#include "stage/Node.h"

namespace pennant {
namespace {

// Turns a node's timers, per-frame calls and actions into tasks that its own list shares with the
// director's scheduler. The methods that start one end in startTask, and those that stop some go
// through cancelTasks with a predicate. A cancelled task no longer has a node, which is how the
// predicates pass over one that ended itself in its tick; its entry stays listed until the next
// cancelTasks.
constexpr int kEndless = std::numeric_limits<int>::max();

class Timer final : public Task {
public:
    Timer(Node& node, std::string key, int times, float delay, float interval, std::function<void()> call)
        : Task(node, Kind::Timer, std::move(key)),
          timesLeft_(times),
          wait_(delay),
          interval_(interval),
          call_(std::move(call)) {}

    void tick(float dt) override {
        // An overrun shortens the next wait: with an interval of 1 and 0.25 left, a tick of 0.5
        // leaves 0.75 to wait, but a tick of 3 leaves a full 1.
        wait_ -= dt;
        if (wait_ > kTimeTolerance) return;
        // A long frame does not make up for the calls it skipped.
        wait_ = wait_ + interval_ > 0 ? wait_ + interval_ : interval_;
        // Cancelled before the call, so that hasTimer already finds the key free during the last
        // one. An endless count is never lowered.
        if (timesLeft_ != kEndless && --timesLeft_ == 0) cancel();
        call_();
    }

private:
    int timesLeft_;
    float wait_;
    float interval_;
    std::function<void()> call_;
};

class FrameStep final : public Task {
public:
    FrameStep(Node& node, Kind kind, std::string key, int priority, std::function<void(float)> call)
        : Task(node, kind, std::move(key), priority), call_(std::move(call)) {}

    void tick(float dt) override { call_(dt); }

private:
    std::function<void(float)> call_;
};

class RunningAction final : public Task {
public:
    RunningAction(Node& node, ActionPtr action, int tag)
        : Task(node, Kind::Action, keyOf(tag)), action_(std::move(action)) {
        action_->rewind();
    }

    static std::string keyOf(int tag) { return std::to_string(tag); }

    void tick(float dt) override {
        if (action_->advance(*this, dt)) cancel();
    }

private:
    ActionPtr action_;
};

bool isAction(const Task& task) {
    return task.node() && task.kind() == Task::Kind::Action;
}

bool isTimer(const Task& task, std::string_view key) {
    // An empty key matches no timer, so timers without one run side by side and cancelTimer cannot
    // reach them.
    return task.node() && task.kind() == Task::Kind::Timer && !key.empty() && task.key() == key;
}

}  // namespace

void Node::startTask(std::shared_ptr<Task> task) {
    // Only a timer replaces its namesake. For other kinds nothing matches, but ended tasks are
    // still swept out.
    cancelTasks([&](const Task& old) { return task->kind() == Task::Kind::Timer && isTimer(old, task->key()); });
    // Listed before the next line moves the pointer away; the other way round the list would hold
    // a null.
    tasks_.push_back(task);
    director().scheduler().add(std::move(task));
}

void Node::cancelTasks(const std::function<bool(const Task&)>& matches) {
    for (const auto& task : tasks_) {
        if (matches(*task)) task->cancel();
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->node(); });
}

void Node::after(float seconds, std::function<void()> call, std::string key) {
    repeat(1, seconds, 0, std::move(call), std::move(key));
}

void Node::atNextFrame(std::function<void()> call, std::string key) {
    after(0, std::move(call), std::move(key));
}

void Node::every(float seconds, std::function<void()> call, std::string key) {
    repeat(kEndless, seconds, seconds, std::move(call), std::move(key));
}

void Node::repeat(int times, float delay, float interval, std::function<void()> call, std::string key) {
    if (times <= 0 || !call) return;
    startTask(std::make_shared<Timer>(*this, std::move(key), times, delay, interval, std::move(call)));
}

void Node::everyFrame(std::function<void(float)> call, std::string key) {
    if (call) startTask(std::make_shared<FrameStep>(*this, Task::Kind::Timer, std::move(key), 0, std::move(call)));
}

bool Node::hasTimer(std::string_view key) const {
    return std::ranges::any_of(tasks_, [key](const auto& task) { return isTimer(*task, key); });
}

void Node::cancelTimer(std::string_view key) {
    cancelTasks([key](const Task& task) { return isTimer(task, key); });
}

void Node::cancelAllTimers() {
    // Takes the update task too, as whatever is not an action matches.
    cancelTasks([](const Task& task) { return task.kind() != Task::Kind::Action; });
}

void Node::scheduleUpdate(int priority) {
    // startTask does not replace an update, so without this a second one would run beside the
    // first.
    unscheduleUpdate();
    startTask(std::make_shared<FrameStep>(*this, Task::Kind::Update, "", priority, [this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate() {
    cancelTasks([](const Task& task) { return task.kind() == Task::Kind::Update; });
}

void Node::runAction(ActionPtr action, int tag) {
    if (action) startTask(std::make_shared<RunningAction>(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    // Actions may share a tag, as startTask replaces none of them; this stops them all.
    cancelTasks([key = RunningAction::keyOf(tag)](const Task& task) { return isAction(task) && task.key() == key; });
}

void Node::stopAllActions() {
    cancelTasks(isAction);
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return isAction(*task); }));
}

}  // namespace pennant
