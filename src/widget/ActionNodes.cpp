/*
 * Lets layouts describe an animation as nodes. Each row of the step tables becomes a node type
 * whose properties are stored by name in an ActionNode, and the row's builder turns them into an
 * action later. When an actZNode enters the stage, it builds the actions of its ActionNode
 * children and runs them as one sequence on its own parent. The parameters therefore have to be
 * set before that moment, since later changes don't reach a sequence already built.
 */
#include "widget/ActionNodes.h"

#include <algorithm>
#include <sstream>

#include "base/Text.h"
#include "stage/Actions.h"
#include "stage/layout/NodeLoader.h"

namespace pennant {
namespace {

using Step = const ActionNode&;

float seconds(Step step) {
    return step["m_time"];
}

/// The two parameters `prefix` + "x" and `prefix` + "y".
Vec2 pair(Step step, const std::string& prefix) {
    return {step[prefix + "x"], step[prefix + "y"]};
}

// Drops the fraction and holds the count between 0 and 1,000,000, because casting a float beyond
// the range of int is undefined. 2.9 gives 2, while a negative number or NaN fails the comparison
// and gives 0.
int count(float value) {
    constexpr float kMost = 1e6f;
    return value > 0 ? static_cast<int>(std::min(value, kMost)) : 0;
}

/// The parameters are names separated by spaces.
struct StepType {
    const char* className;
    const char* floats;
    ActionNode::Builder build;
    const char* bytes = "";
    bool hasPoints = false;
    // Leaves Float unsealed, so that Node's "rotation" still applies to the step node itself.
    bool passesOtherFloats = false;
};

constexpr StepType kStepsBeforeSequence[] = {
    {"actMoveTo", "m_time m_x m_y", [](Step s) -> ActionPtr { return actions::moveTo(seconds(s), pair(s, "m_")); }},
    {"actDelayTime", "m_time", [](Step s) -> ActionPtr { return actions::delay(seconds(s)); }},
    {"actPlace", "m_x m_y", [](Step s) { return actions::place(pair(s, "m_")); }},
    {"actJumpTo", "m_time m_x m_y m_height m_jumps",
     [](Step s) -> ActionPtr {
         return actions::jumpTo(seconds(s), pair(s, "m_"), s["m_height"], count(s["m_jumps"]));
     }},
    {"actBezierTo", "m_time m_point1_x m_point1_y m_point2_x m_point2_y m_endPoint_x m_endPoint_y",
     [](Step s) -> ActionPtr {
         return actions::bezierTo(seconds(s), pair(s, "m_point1_"), pair(s, "m_point2_"), pair(s, "m_endPoint_"));
     }},
    {.className = "actCardinalSplineTo",
     .floats = "m_time m_tension",
     .build = [](Step s) -> ActionPtr { return actions::cardinalSplineTo(seconds(s), s.points(), s["m_tension"]); },
     .hasPoints = true},
    {.className = "actCatmullRomTo",
     .floats = "m_time m_tension",
     .build = [](Step s) -> ActionPtr { return actions::catmullRomTo(seconds(s), s.points()); },
     .hasPoints = true},
    {"actScaleTo", "m_time m_scale_x m_scale_y",
     [](Step s) -> ActionPtr { return actions::scaleTo(seconds(s), pair(s, "m_scale_")); }},
};

// Kept apart from the first table so that actZNode is registered between the two, which decides
// its place in classNames().
constexpr StepType kStepsAfterSequence[] = {
    {"actSkewTo", "m_time m_skew_x m_skew_y",
     [](Step s) -> ActionPtr { return actions::skewTo(seconds(s), pair(s, "m_skew_")); }},
    {"actRotationTo", "m_time m_angle_x m_angle_y",
     [](Step s) -> ActionPtr { return actions::rotateTo(seconds(s), pair(s, "m_angle_")); }},
    {"actBlink", "m_time m_blinkCount",
     [](Step s) -> ActionPtr { return actions::blink(seconds(s), count(s["m_blinkCount"])); }},
    {"actShow", "", [](Step) { return actions::show(); }},
    {"actHide", "", [](Step) { return actions::hide(); }},
    {"actToggleVisibility", "", [](Step) { return actions::toggleVisibility(); }},
    {"actFadeIn", "m_time", [](Step s) -> ActionPtr { return actions::fadeIn(seconds(s)); }},
    {"actFadeOut", "m_time", [](Step s) -> ActionPtr { return actions::fadeOut(seconds(s)); }},
    {"actFadeTo", "m_time", [](Step s) -> ActionPtr { return actions::fadeTo(seconds(s), toChannel(s["m_opacity"])); },
     "m_opacity"},
    {"actTintTo", "m_time",
     [](Step s) -> ActionPtr {
         return actions::tintTo(seconds(s), {toChannel(s["m_r"]), toChannel(s["m_g"]), toChannel(s["m_b"])});
     },
     "m_r m_g m_b"},
    {.className = "actOrbitCamera",
     .floats = "m_time m_radius m_deltaRadius m_angleZ m_deltaAngleZ m_angleX m_deltaAngleX",
     .build = [](Step s) -> ActionPtr {
         return actions::orbit(seconds(s), {s["m_radius"], s["m_angleZ"], s["m_angleX"]},
                               {s["m_deltaRadius"], s["m_deltaAngleZ"], s["m_deltaAngleX"]});
     },
     .passesOtherFloats = true},
};

void registerStep(LoaderLibrary& library, const StepType& type) {
    // The create function refers to the table row instead of copying it, so rows need static
    // storage, as both tables have.
    auto table = library.add<ActionNode>(type.className, "Node", [&type] { return make<ActionNode>(type.build); });
    for (const std::string& name : split(type.floats, ' ')) {
        table.number(name, [name](ActionNode& node, float value) { node.set(name, value); });
    }
    for (const std::string& name : split(type.bytes, ' ')) {
        table.byte(name, [name](ActionNode& node, int value) { node.set(name, static_cast<float>(value)); });
    }
    if (type.hasPoints) table.string("m_points", &ActionNode::setPoints);
    // The seals only stop the fallback to Node, here its "rotation" and "opacity"; the step's own
    // parameters of these kinds are still found.
    if (!type.passesOtherFloats) table.seal(PropertyKind::Float);
    table.seal(PropertyKind::Byte);
}

}  // namespace

float ActionNode::operator[](std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void ActionNode::setPoints(const std::string& text) {
    points_.clear();
    std::istringstream stream(text);
    Vec2 point;
    char comma = 0;
    // Each pass skips through the next "(" and reads x, a separator and y. For "(0, 0) (40, 80)"
    // it stores two points, then ignore() runs to the end of the text, the next read fails and the
    // loop stops. In "(0, 0) (4; 8) (9, 9)" the semicolon ends it after the first point.
    while (stream.ignore(std::ssize(text), '(') >> point.x >> comma >> point.y && comma == ',')
        points_.push_back(point);
}

void actZNode::onEnter() {
    Node::onEnter();
    if (!parent()) return;
    // Runs even when there are no steps, and also ends a sequence left from an earlier entry. Of
    // two such nodes under one parent, the one that enters later stops the other's sequence.
    parent()->stopAllActions();
    std::vector<ActionPtr> steps;
    for (const auto* step : childrenOfType<ActionNode>()) steps.push_back(step->buildAction());
    if (!steps.empty()) parent()->runAction(actions::sequence(std::move(steps)));
}

void registerActionNodes(LoaderLibrary& library) {
    for (const StepType& type : kStepsBeforeSequence) registerStep(library, type);
    library.add<actZNode>("actZNode", "Node").seal(PropertyKind::Float).seal(PropertyKind::Byte);
    for (const StepType& type : kStepsAfterSequence) registerStep(library, type);
}

}  // namespace pennant
