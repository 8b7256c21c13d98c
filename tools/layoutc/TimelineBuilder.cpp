/*
 * Turns <timeline> elements into the timelines of a layout file. Each gets a builder of its own,
 * which finds the animated nodes among the facts, parses the keys and merges them into one track
 * per node and property. Anything with a time pushes the duration outwards as it is added, and the
 * end of the timeline is settled after that. The checks across timelines, for equal names, unknown
 * successors and a second autoplay, follow once each is built.
 */
#include "tools/layoutc/TimelineBuilder.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace layoutc {
namespace {

using pennant::AnimatedProperty;
using pennant::Ease;
using pennant::Keyframe;
using pennant::LayoutTimeline;
using pennant::LayoutTrack;
using pennant::Vec2;

// Nodes are known by their position in the facts, where the root comes first.
constexpr int kRoot = 0;

constexpr std::pair<std::string_view, AnimatedProperty> kProperties[] = {
    {"move", AnimatedProperty::Position},   {"scale", AnimatedProperty::Scale},
    {"skew", AnimatedProperty::Skew},       {"rotation", AnimatedProperty::Rotation},
    {"opacity", AnimatedProperty::Opacity}, {"color", AnimatedProperty::Color},
    {"visible", AnimatedProperty::Visible}, {"image", AnimatedProperty::Image},
};

const std::map<std::string, Ease> kEases{
    {"linear", Ease::Linear},    {"hold", Ease::Hold},          {"in", Ease::In},
    {"out", Ease::Out},          {"inOut", Ease::InOut},        {"back", Ease::BackOut},
    {"bounce", Ease::BounceOut}, {"elastic", Ease::ElasticOut},
};

// Serves for one timeline, as build moves the result out.
class TimelineBuilder {
public:
    TimelineBuilder(const std::vector<NodeFacts>& facts, Resources& resources) : facts_(facts), resources_(resources) {}

    LayoutTimeline build(const Element& source) {
        timeline_ = {.name = source.require("name").value, .next = std::string(source["next"])};
        for (const Element& child : source.children) {
            if (child.name == "animate") {
                addAnimation(child);
            } else if (child.name == "callback") {
                addCue(timeline_.callbacks, child.require("name"), child.require("at"));
            } else if (child.name == "sound") {
                resources_.requireFile(child.require("path"));
                addCue(timeline_.sounds, child.require("path"), child.require("at"));
            } else {
                throw SourceError(child.place, "a timeline holds no <{}>", child.writtenName);
            }
            child.rejectUnusedAttributes();
        }
        // A length can extend the timeline but not cut it: with a last key at 1.5, a length of 1
        // leaves 1.5 and a length of 2 gives 2.
        timeline_.duration = std::max(timeline_.duration, numberOr(source.find("length"), 0));
        if (const Attribute* callback = source.find("callback")) {
            if (const Attribute* at = source.find("callbackAt"))
                addCue(timeline_.callbacks, *callback, *at);
            else
                timeline_.callbacks.push_back({timeline_.duration, callback->value});
        }
        // The sort is stable, so cues of the same time keep the order of the source.
        std::ranges::stable_sort(timeline_.callbacks, {}, &pennant::LayoutCue::time);
        std::ranges::stable_sort(timeline_.sounds, {}, &pennant::LayoutCue::time);
        return std::move(timeline_);
    }

private:
    static float timeOf(const Attribute& attribute) {
        const float time = numberOf(attribute);
        if (time < 0) throw SourceError(attribute.place, "a time cannot be negative");
        return time;
    }

    void addCue(std::vector<pennant::LayoutCue>& cues, const Attribute& name, const Attribute& at) {
        cues.push_back({timeOf(at), name.value});
        // A cue after the last key makes the timeline longer, so that it is still reached.
        timeline_.duration = std::max(timeline_.duration, cues.back().time);
    }

    std::vector<int> nodesWhere(const std::function<bool(const NodeFacts&)>& matches) const {
        std::vector<int> nodes;
        for (int node = 0; node < std::ssize(facts_); ++node) {
            if (matches(facts_[node])) nodes.push_back(node);
        }
        return nodes;
    }

    // One name can match several nodes, by id or by member, and all of them are targets. Without a
    // target the root is meant.
    std::vector<int> targetsOf(const Element& animation) const {
        std::vector<int> targets;
        if (const Attribute* target = animation.find("target")) {
            for (const Attribute& name : wordsOf(*target)) {
                const auto named = nodesWhere(
                    [&](const NodeFacts& node) { return node.id == name.value || node.member == name.value; });
                if (named.empty())
                    throw SourceError(name.place, "no node has the id or member name \"{}\"", name.value);
                targets.insert(targets.end(), named.begin(), named.end());
            }
        } else {
            targets.push_back(kRoot);
        }
        // A stagger needs several nodes to spread over. With one target it goes to that node's
        // children, decorations left out; with several, to the targets themselves.
        if (targets.size() != 1 || !animation.find("stagger")) return targets;
        return nodesWhere([&](const NodeFacts& node) { return node.parent == targets[0] && !node.isDecoration; });
    }

    void addAnimation(const Element& animation) {
        const Attribute* delay = animation.find("delay");
        const Attribute* stagger = animation.find("stagger");
        const auto targets = targetsOf(animation);
        for (const auto& [name, property] : kProperties) {
            const Attribute* keys = animation.find(name);
            if (!keys) continue;
            const auto keyframes = keyframesOf(*keys, property);
            // Starts over for each property, so that a node's move and fade begin together. With a
            // delay of 0.5 and a stagger of 0.1, three targets start at 0.5, 0.6 and 0.7.
            float start = delay ? timeOf(*delay) : 0;
            for (const int target : targets) {
                // Code and lists place a layout's root, so its contents move in its stead.
                const auto nodes =
                    target == kRoot && property == AnimatedProperty::Position
                        ? nodesWhere([](const NodeFacts& node) { return node.parent == kRoot && !node.isStill; })
                        : std::vector{target};
                // Children that move in place of the root share one start, as the stagger counts
                // targets.
                for (const int node : nodes) addKeyframes(node, property, keyframes, start);
                start += stagger ? timeOf(*stagger) : 0;
            }
        }
    }

    /// A source names the ease of the way to a key; a keyframe holds that of the way from it.
    std::vector<Keyframe> keyframesOf(const Attribute& keys, AnimatedProperty property) {
        // "0:0; 0.5:90 out; 1:0" for a rotation gives keys at 0, 0.5 and 1, and Out is stored in
        // the first, where the way to 90 begins.
        std::vector<Keyframe> keyframes;
        for (const std::string& key : pennant::split(keys.value, ';')) {
            // Keeps the name and place of the whole attribute, so that a mistake in a piece points
            // to the source.
            const auto part = [&](std::string_view text) {
                return Attribute{keys.name, std::string(pennant::trim(text)), keys.place};
            };
            // Allows a semicolon after the last key.
            if (pennant::trim(key).empty()) continue;
            const auto colon = key.find(':');
            // A key without a colon is at time 0, and npos + 1 wraps to 0 below, so the whole key
            // is its value.
            const float time = colon == key.npos ? 0 : timeOf(part(key.substr(0, colon)));
            Attribute value = part(key.substr(colon + 1));
            const auto blank = value.value.rfind(' ');
            // The last word is an ease only if a blank precedes it, so a lone value that happens
            // to be spelled like one stays a value.
            if (const auto ease = kEases.find(value.value.substr(blank + 1));
                blank != key.npos && ease != kEases.end()) {
                // No way leads to the first key, so an ease written there has no effect.
                if (!keyframes.empty()) keyframes.back().ease = ease->second;
                value = part(value.value.substr(0, blank));
            }
            // Equal times are allowed, which lets a value jump.
            if (!keyframes.empty() && time < keyframes.back().time)
                throw SourceError(keys.place, "the keys of \"{}\" go back in time", keys.name);
            keyframes.push_back({time, valueOf(value, property)});
        }
        if (keyframes.empty()) throw SourceError(keys.place, "\"{}\" has no keys", keys.name);
        return keyframes;
    }

    pennant::AnimatedValue valueOf(const Attribute& value, AnimatedProperty property) {
        switch (property) {
            case AnimatedProperty::Position:
                // The sign of the second number flips: 20 in the source is stored as -20.
                return Vec2{numberOf(pairOf(value).first), -numberOf(pairOf(value).second)};
            case AnimatedProperty::Scale:
            case AnimatedProperty::Skew: return Vec2{numberOf(pairOf(value).first), numberOf(pairOf(value).second)};
            case AnimatedProperty::Rotation: return numberOf(value);
            // Stored as a float because addKeyframes takes it out as one to scale it.
            case AnimatedProperty::Opacity: return static_cast<float>(opacityOf(value));
            case AnimatedProperty::Color: return resources_.theme().color(value);
            case AnimatedProperty::Visible: return checkOf(value);
            // Called for its checks, not its result: the image must exist and becomes an input of
            // the layout.
            case AnimatedProperty::Image: resources_.imageSize(value); return value.value;
        }
        return {};
    }

    void addKeyframes(int node, AnimatedProperty property, const std::vector<Keyframe>& keyframes, float start) {
        // Several animations of one node and property share a track, so their keys are merged.
        auto track = std::ranges::find_if(
            timeline_.tracks, [&](const LayoutTrack& t) { return t.node == node && t.property == property; });
        if (track == timeline_.tracks.end()) track = timeline_.tracks.insert(track, {node, property});
        // Works on copies, since the same keys are shifted anew for the next target.
        for (Keyframe key : keyframes) {
            key.time += start;
            // Keys are relative to the node's own opacity: at 51, a key of 100 becomes 100 * 51 /
            // 255 = 20. A node at 0 takes them unscaled, or it would stay invisible at each key.
            if (property == AnimatedProperty::Opacity && facts_[node].opacity > 0)
                std::get<float>(key.value) *= facts_[node].opacity / 255.f;
            timeline_.duration = std::max(timeline_.duration, key.time);
            track->keyframes.push_back(std::move(key));
        }
        // A later animation may start before an earlier one, so the merged keys are put in order;
        // those of equal time stay as added.
        std::ranges::stable_sort(track->keyframes, {}, &Keyframe::time);
    }

    const std::vector<NodeFacts>& facts_;
    Resources& resources_;
    LayoutTimeline timeline_;
};

}  // namespace

void addTimelines(const std::vector<Element>& timelines, const std::vector<NodeFacts>& facts, Resources& resources,
                  pennant::LayoutFile& file) {
    // Counts in the sources rather than in the file, so that a timeline can be followed by one
    // that comes later.
    const auto countNamed = [&](std::string_view name) {
        return std::ranges::count_if(timelines, [&](const Element& timeline) { return timeline["name"] == name; });
    };
    for (const Element& source : timelines) {
        const LayoutTimeline& timeline = file.timelines.emplace_back(TimelineBuilder(facts, resources).build(source));
        if (countNamed(timeline.name) > 1)
            throw SourceError(source.place, "two timelines are named \"{}\"", timeline.name);
        if (!timeline.next.empty() && countNamed(timeline.next) == 0)
            throw SourceError(source.place, "no timeline is named \"{}\"", timeline.next);
        // A timeline that follows itself and lasts no time would start over without end.
        if (timeline.next == timeline.name && timeline.duration == 0)
            throw SourceError(source.place, "a timeline that loops needs a length");
        // The exchange stores the name and returns the one before it; if that is not empty,
        // another timeline has already claimed the start.
        if (checkOr(source.find("autoplay"), false) && !std::exchange(file.autoplay, timeline.name).empty())
            throw SourceError(source.place, "only one timeline can start by itself");
        // Comes last, after autoplay, the final attribute to be read.
        source.rejectUnusedAttributes();
    }
}

}  // namespace layoutc
