/*
 * Turns the keyframes and cues of a timeline into actions that the nodes run. `start` clears what
 * the previous timeline left, gives each animated node one `TrackAction` per track that has
 * something to move, and puts the cues and the ending on the root as `CueAction`s. The ending
 * calls `complete`, which tells the listeners and plays the chained timeline, so a loop passes
 * through `start` again. Delay and speed are copied into the actions as they are made, so a later
 * change of either counts from the next start.
 */
#include "stage/Timeline.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/Find.h"
#include "stage/Actions.h"
#include "stage/Director.h"
#include "stage/Label.h"
#include "stage/Scheduler.h"
#include "stage/Sprite.h"

namespace pennant {
namespace {

// The alternative it returns also serves as the type that the property takes: `setValue` compares
// against it.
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
    // An image asked of a node that is no sprite gives the variant's first alternative, a float of
    // 0, so that a path set on such a node fails the type check in `setValue`.
    return {};
}

void setValue(Node& node, AnimatedProperty property, const AnimatedValue& value) {
    if (valueOf(node, property).index() != value.index()) return;
    switch (property) {
        case AnimatedProperty::Position: return node.setPosition(std::get<Vec2>(value));
        case AnimatedProperty::Scale: return node.setScale(std::get<Vec2>(value));
        case AnimatedProperty::Skew: return node.setSkew(std::get<Vec2>(value));
        case AnimatedProperty::Rotation: return node.setRotation(std::get<float>(value));
        // Opacity travels as a float so that it can be mixed between keyframes; it becomes a
        // channel value only here.
        case AnimatedProperty::Opacity: return node.setOpacity(toChannel(std::get<float>(value)));
        case AnimatedProperty::Color: return node.setColor(std::get<Color>(value));
        case AnimatedProperty::Visible: return node.setVisible(std::get<bool>(value));
        case AnimatedProperty::Image: {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            // A float passes the type check when the node is no sprite, so both the node and the
            // value are tested again. An empty path leaves the image as it is.
            const auto* path = std::get_if<std::string>(&value);
            if (sprite && path && !path->empty()) sprite->setImage(*path);
        }
    }
}

/// Plays one track on its node: a wait, then a tween from each keyframe to the next, at the player's speed. One
/// action instead of one for each step, so that a frame's step reads a single object; its sums are those of a
/// sequence of eased tweens in a speed: the same times, compared in the same order, give the same values.
class TrackAction final : public Action {
public:
    TrackAction(AnimatedProperty property, std::vector<Keyframe> keys, float delay, float speed)
        : property_(property), keys_(std::move(keys)), delay_(delay), speed_(speed) {}

    void rewind() override {
        step_ = 0;
        elapsed_ = 0;
    }

    // Steps run in timeline time, and what is left over goes back in real time: at speed 2, a dt
    // of 0.1 counts as 0.2, and a remainder of 0.06 returns as 0.03. At speed 0 dt stays as it
    // came, as it cannot be divided back.
    bool advance(const Task& task, float& dt) override {
        float scaled = dt * speed_;
        if (!advanceSteps(task, scaled)) return false;
        if (speed_ > 0) dt = scaled / speed_;
        return true;
    }

private:
    /// Step 0 is the wait; step i goes from keyframe i - 1 to keyframe i. A waiting track reads this object alone.
    bool advanceSteps(const Task& task, float& dt) {
        while (step_ < keys_.size()) {
            // A step may have stopped the whole action.
            if (!task.node()) return false;
            Node& node = *task.node();
            // Keyframe times count from the start of the timeline, so a step lasts their
            // difference: keys at 0.5 and 1.5 give 1. The time before the first key is already
            // part of `delay_`.
            const float duration = step_ == 0 ? delay_ : keys_[step_].time - keys_[step_ - 1].time;
            elapsed_ += dt;
            if (elapsed_ < duration - kTimeTolerance) {
                if (step_ > 0) {
                    const Keyframe& from = keys_[step_ - 1];
                    update(node, applyEase(from.ease, elapsed_ / duration, from.rate));
                }
                return false;
            }
            // The surplus runs on into the next step, so long frames lose no time: at 0.9 of a
            // step of 1, a dt of 0.3 makes 1.2 and leaves 0.2. A step may end a tolerance early,
            // when the difference is negative and counts as 0.
            dt = std::min(dt, std::max(0.f, elapsed_ - duration));
            // Lands exactly on the keyframe even if the frame leaps past it; switches and images
            // change only through this call.
            if (step_ > 0) update(node, 1);
            ++step_;
            elapsed_ = 0;
        }
        return true;
    }

    void update(Node& node, float t) const {
        const AnimatedValue& first = keys_[step_ - 1].value;
        const AnimatedValue& last = keys_[step_].value;
        // The type of the later keyframe decides: flags and paths wait for t to be 1, the rest are
        // mixed, and a pair of unlike types sets nothing.
        std::visit(
            [&]<class T>(const T& target) {
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
                    if (t == 1) setValue(node, property_, last);
                } else if (const T* origin = std::get_if<T>(&first)) {
                    setValue(node, property_, mix(*origin, target, t));
                }
            },
            last);
    }

    AnimatedProperty property_;
    std::vector<Keyframe> keys_;
    float delay_;
    float speed_;
    std::size_t step_ = 0;
    float elapsed_ = 0;
};

/// Waits, at the player's speed, then calls once: the sums of a wait followed by a call in a speed.
class CueAction final : public Action {
public:
    CueAction(float time, float speed, std::function<void()> call)
        : time_(time), speed_(speed), call_(std::move(call)) {}

    void rewind() override { elapsed_ = 0; }

    // Times are scaled and handed back as in `TrackAction`: for a cue at 1 with speed 2, a dt of
    // 0.1 at 0.9 gives 1.1, fires, and returns 0.05.
    bool advance(const Task&, float& dt) override {
        float scaled = dt * speed_;
        elapsed_ += scaled;
        if (elapsed_ < time_ - kTimeTolerance) return false;
        scaled = std::min(scaled, std::max(0.f, elapsed_ - time_));
        if (call_) call_();
        if (speed_ > 0) dt = scaled / speed_;
        return true;
    }

private:
    float time_;
    float speed_;
    std::function<void()> call_;
    float elapsed_ = 0;
};

/// Tells the labels under a node that a track scales the sizes that it will take them to.
void expectScales(Node& node, const std::vector<Keyframe>& keys) {
    const auto largest = [](const Keyframe& key) {
        const Vec2* scale = std::get_if<Vec2>(&key.value);
        return scale ? std::max(std::abs(scale->x), std::abs(scale->y)) : 0.f;
    };
    const float first = largest(keys.front());
    // Factors are relative to the first keyframe, so a track that grows from 0 has none to tell.
    // Keys of 0.5, 1 and 0.5 give 2 and 1.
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
    // Later code relies on this: `startTrack` reads the first keyframe without asking whether
    // there is one.
    std::erase_if(timeline.tracks, [](const Track& track) { return !track.node.get() || track.keyframes.empty(); });
    for (const Track& track : timeline.tracks) {
        // The first value seen for a node and property stays the base, however many timelines
        // animate it.
        const bool known = std::ranges::any_of(baseValues_, [&](const BaseValue& base) {
            return base.node.get() == track.node.get() && base.property == track.property;
        });
        if (!known) baseValues_.push_back({track.node, track.property, valueOf(*track.node.get(), track.property)});
    }
    // Growing the vector may move the timelines, so a pointer from `find` must not be kept across
    // this call.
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

// The index follows the order in which `add` took the timelines; one out of range starts nothing.
bool TimelinePlayer::playAt(int index) {
    if (index < 0 || index >= std::ssize(timelines_)) return false;
    start(timelines_[static_cast<std::size_t>(index)], false);
    return true;
}

void TimelinePlayer::start(const Timeline& timeline, bool keepOtherProperties) {
    // The root carries the cues and the ending of the timeline before, so one that is interrupted
    // never reaches `complete`.
    root_.stopAllActions();
    for (const BaseValue& base : baseValues_) {
        Node* node = base.node.get();
        if (!node) continue;
        node->stopAllActions();
        // A property that the new timeline animates is left out, since `startTrack` sets it to its
        // first keyframe at once.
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
    // The end comes at the stated duration, not at the last keyframe. Both names are copied, as
    // the stored timeline may move before the call comes.
    runOnRootAt(timeline.duration, [this, name = timeline.name, next = timeline.next] { complete(name, next); });
    running_ = timeline.name;
}

void TimelinePlayer::startTrack(const Track& track) {
    Node* node = track.node.get();
    if (!node) return;
    const auto& keys = track.keyframes;
    // Shown from the start, even while the delay or the time before the first keyframe still runs.
    // A track with a single keyframe is done with this and needs no action.
    setValue(*node, track.property, keys.front().value);
    if (keys.size() < 2) return;
    if (track.property == AnimatedProperty::Scale) expectScales(*node, keys);

    // The speed shortens the whole wait: a delay of 1 and a first key at 0.5 take 0.75 seconds at
    // speed 2.
    node->runAction(std::make_shared<TrackAction>(track.property, keys, startDelay_ + keys.front().time, speed_));
}

void TimelinePlayer::runOnRootAt(float time, std::function<void()> call) {
    root_.runAction(std::make_shared<CueAction>(startDelay_ + time, speed_, std::move(call)));
}

void TimelinePlayer::complete(const std::string& name, const std::string& next) {
    // The state changes before the calls, so that both listeners find the player idle and the
    // finished name in place.
    running_.clear();
    lastCompleted_ = name;
    delegate_(name);
    onCompleted_();
    // The chained timeline replaces any that a listener has just started, and resets other
    // properties even if the finished one was played with them kept.
    if (!next.empty()) play(next);
}

}  // namespace pennant
