#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pennant {

class Node;

/// Sums of frame times fall a hair short of round figures; a wait this close to its end is over.
inline constexpr float kTimeTolerance = 1e-4f;

/// Work that a node does frame after frame. Game code uses `Node::after`, `every` and `runAction` instead.
class Task {
public:
    /// Within a frame: all actions, then all updates, then all timers.
    enum class Kind { Action, Update, Timer };

    Task(Node& node, Kind kind, std::string key = {}, int priority = 0)
        : node_(&node), kind_(kind), priority_(priority), key_(std::move(key)) {}
    virtual ~Task() = default;

    /// Null once the task is over.
    Node* node() const { return node_; }
    void cancel() { node_ = nullptr; }
    Kind kind() const { return kind_; }
    int priority() const { return priority_; }
    const std::string& key() const { return key_; }

    virtual void tick(float dt) = 0;

private:
    Node* node_;
    Kind kind_;
    int priority_;
    std::string key_;
};

/// Runs the tasks of the nodes on stage. A task added during a frame first runs in the next one.
class Scheduler {
public:
    void add(std::shared_ptr<Task> task) { added_.push_back(std::move(task)); }
    void tick(float dt);

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> added_;
};

}  // namespace pennant
