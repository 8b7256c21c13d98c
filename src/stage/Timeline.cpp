#include "stage/Timeline.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/Find.h"
#include "stage/Actions.h"
#include "stage/Director.h"
#include "stage/Label.h"
#include "stage/Sprite.h"

namespace pennant {
namespace {

AnimatedValue valueOf(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position: return node.position();
        case AnimatedProperty::Scale: return node.scale();
        case AnimatedProperty::Skew: return node.skew();
        case AnimatedProperty::Rotation: return node.rotation();
        case AnimatedProperty::Opacity: return static_cast<float>(node.opacity());
        case AnimatedProperty::Color: return node.color();
        case AnimatedProperty::Visible: return node.isVisible();
        case AnimatedProperty::Image:
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->imagePath();
    }
    return {};
}

void setValue(Node& node, AnimatedProperty property, const AnimatedValue& value) {
    if (valueOf(node, property).index() != value.index()) return;
    switch (property) {
        case AnimatedProperty::Position: return node.setPosition(std::get<Vec2>(value));
        case AnimatedProperty::Scale: return node.setScale(std::get<Vec2>(value));
        case AnimatedProperty::Skew: return node.setSkew(std::get<Vec2>(value));
        case AnimatedProperty::Rotation: return node.setRotation(std::get<float>(value));
        case AnimatedProperty::Opacity: return node.setOpacity(toChannel(std::get<float>(value)));
        case AnimatedProperty::Color: return node.setColor(std::get<Color>(value));
        case AnimatedProperty::Visible: return node.setVisible(std::get<bool>(value));
        case AnimatedProperty::Image: {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            const auto* path = std::get_if<std::string>(&value);
            if (sprite && path && !path->empty()) sprite->setImage(*path);
        }
    }
}

/// The action that takes a property from one keyframe to the next.
ActionPtr stepBetween(AnimatedProperty property, const Keyframe& from, const Keyframe& to) {
    auto update = [property, first = from.value, last = to.value](Node& node, float t) {
        std::visit(
            [&]<class T>(const T& target) {
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
                    if (t == 1) setValue(node, property, last);
                } else if (const T* origin = std::get_if<T>(&first)) {
                    setValue(node, property, mix(*origin, target, t));
                }
            },
            last);
    };
    return actions::eased(from.ease, actions::tween(to.time - from.time, std::move(update)), from.rate);
}

/// Tells the labels under a node that a track scales the sizes that it will take them to.
void expectScales(Node& node, const std::vector<Keyframe>& keys) {
    const auto largest = [](const Keyframe& key) {
        const Vec2* scale = std::get_if<Vec2>(&key.value);
        return scale ? std::max(std::abs(scale->x), std::abs(scale->y)) : 0.f;
    };
    const float first = largest(keys.front());
    if (!(first > 0)) return;
    std::vector<float> factors;
    for (std::size_t i = 1; i < keys.size(); ++i) factors.push_back(largest(keys[i]) / first);
    if (std::ranges::any_of(factors, [](float factor) { return factor != 1; })) Label::expectScales(node, factors);
}

bool animates(const Timeline& timeline, const Node* node, AnimatedProperty property) {
    return std::ranges::any_of(
        timeline.tracks, [&](const Track& track) { return track.node.get() == node && track.property == property; });
}

}  // namespace

TimelinePlayer::TimelinePlayer(Node& root, std::string layoutPath) : root_(root), layoutPath_(std::move(layoutPath)) {}

void TimelinePlayer::add(Timeline timeline) {
    std::erase_if(timeline.tracks, [](const Track& track) { return !track.node.get() || track.keyframes.empty(); });
    for (const Track& track : timeline.tracks) {
        const bool known = std::ranges::any_of(baseValues_, [&](const BaseValue& base) {
            return base.node.get() == track.node.get() && base.property == track.property;
        });
        if (!known) baseValues_.push_back({track.node, track.property, valueOf(*track.node.get(), track.property)});
    }
    timelines_.push_back(std::move(timeline));
}

const Timeline* TimelinePlayer::find(std::string_view name) const {
    return findBy(timelines_, name, &Timeline::name);
}

float TimelinePlayer::duration(std::string_view name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->duration : 0;
}

bool TimelinePlayer::play(std::string_view name, bool keepOtherProperties) {
    const Timeline* timeline = find(name);
    if (timeline) start(*timeline, keepOtherProperties);
    return timeline != nullptr;
}

bool TimelinePlayer::playAt(int index) {
    if (index < 0 || index >= std::ssize(timelines_)) return false;
    start(timelines_[static_cast<std::size_t>(index)], false);
    return true;
}

void TimelinePlayer::start(const Timeline& timeline, bool keepOtherProperties) {
    root_.stopAllActions();
    for (const BaseValue& base : baseValues_) {
        Node* node = base.node.get();
        if (!node) continue;
        node->stopAllActions();
        if (!keepOtherProperties && !animates(timeline, node, base.property)) {
            setValue(*node, base.property, base.value);
        }
    }

    for (const Track& track : timeline.tracks) startTrack(track);
    // The cues go first, so that one on the last frame is not lost to a chained timeline.
    for (const SoundCue& cue : timeline.sounds) {
        runOnRootAt(cue.time, [path = cue.path] { director().playEffect(path); });
    }
    for (const CallbackCue& cue : timeline.callbacks) {
        runOnRootAt(cue.time, [this, callback = cue.callback] { callback(&root_); });
    }
    runOnRootAt(timeline.duration, [this, name = timeline.name, next = timeline.next] { complete(name, next); });
    running_ = timeline.name;
}

void TimelinePlayer::startTrack(const Track& track) {
    Node* node = track.node.get();
    if (!node) return;
    const auto& keys = track.keyframes;
    setValue(*node, track.property, keys.front().value);
    if (keys.size() < 2) return;
    if (track.property == AnimatedProperty::Scale) expectScales(*node, keys);

    std::vector<ActionPtr> steps{actions::delay(startDelay_ + keys.front().time)};
    for (std::size_t i = 1; i < keys.size(); ++i) steps.push_back(stepBetween(track.property, keys[i - 1], keys[i]));
    run(*node, std::move(steps));
}

void TimelinePlayer::runOnRootAt(float time, std::function<void()> call) {
    run(root_, {actions::delay(startDelay_ + time), actions::call(std::move(call))});
}

void TimelinePlayer::run(Node& node, std::vector<ActionPtr> steps) const {
    node.runAction(actions::speed(speed_, actions::sequence(std::move(steps))));
}

void TimelinePlayer::complete(const std::string& name, const std::string& next) {
    running_.clear();
    lastCompleted_ = name;
    delegate_(name);
    onCompleted_();
    if (!next.empty()) play(next);
}

}  // namespace pennant
