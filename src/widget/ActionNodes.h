#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Node.h"

namespace pennant {

class LoaderLibrary;

/// One step of an animation written in a layout. It only carries the parameters from which its action is built.
class ActionNode : public Node {
public:
    using Builder = ActionPtr (*)(const ActionNode&);

    explicit ActionNode(Builder builder) : builder_(builder) {}

    /// A parameter by its layout name; 0 unless the layout gave it.
    float operator[](std::string_view parameter) const;
    void set(const std::string& parameter, float value) { parameters_[parameter] = value; }
    /// The way of a spline, written "(0, 0) (40, 80)". Reading stops at the first point that is malformed.
    void setPoints(const std::string& text);
    const std::vector<Vec2>& points() const { return points_; }

    ActionPtr buildAction() const { return builder_(*this); }

private:
    Builder builder_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<Vec2> points_;
};

/// On entering the stage it stops its parent's actions and runs its `ActionNode` children on the parent, in order.
class actZNode : public Node {
public:
    void onEnter() override;
};

/// Registers `actZNode` and the nineteen kinds of step.
void registerActionNodes(LoaderLibrary& library);

}  // namespace pennant
