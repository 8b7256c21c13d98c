#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Timeline.h"
#include "stage/layout/Property.h"

namespace pennant {

struct LayoutNode {
    std::string className;
    std::string member;
    std::vector<Property> properties;
    std::vector<LayoutNode> children;
};

/// Position keys are offsets from the node's place, and scale keys factors of its own scale.
struct LayoutTrack {
    /// The node's number in a walk that counts each node before its children.
    int node = 0;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keyframes;
};

/// A callback's name or a sound's path, with its time.
struct LayoutCue {
    float time = 0;
    std::string name;
};

struct LayoutTimeline {
    std::string name;
    std::string next;
    float duration = 0;
    std::vector<LayoutTrack> tracks;
    std::vector<LayoutCue> callbacks;
    std::vector<LayoutCue> sounds;
};

/// The contents of a compiled layout. On disk: a signature with the version, a table of all strings, then these
/// fields in order, with counts, string numbers and integers as base-128 numbers.
struct LayoutFile {
    LayoutNode root;
    std::vector<LayoutTimeline> timelines;
    /// The timeline that starts by itself; empty for none.
    std::string autoplay;

    std::string encode() const;
    /// Nothing for bytes that are cut short, damaged or nested too deep.
    static std::optional<LayoutFile> decode(std::string_view bytes);
};

}  // namespace pennant
