#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Callback.h"
#include "stage/Easing.h"
#include "stage/Node.h"

namespace pennant {

/// What a timeline can animate, with the type of its values.
enum class AnimatedProperty : std::uint8_t {
    Position,  ///< Vec2
    Scale,     ///< Vec2
    Skew,      ///< Vec2
    Rotation,  ///< float, degrees; never wrapped, so 0 to 720 is two turns
    Opacity,   ///< float, 0..255
    Color,     ///< Color
    Visible,   ///< bool; changes at the keyframe
    Image,     ///< std::string, a sprite's image path; changes at the keyframe
};

/// A value of the wrong type for its property is ignored.
using AnimatedValue = std::variant<float, Vec2, Color, bool, std::string>;

struct Keyframe {
    float time = 0;
    AnimatedValue value;
    /// How the value goes from this keyframe to the next.
    Ease ease = Ease::Linear;
    float rate = 2;
};

/// The keyframes of one property of one node, by rising time.
struct Track {
    Weak<Node> node;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keyframes;
};

/// A call to the layout's owner, which receives the layout's root.
struct CallbackCue {
    float time = 0;
    Callback<void(Node*)> callback;
};

struct SoundCue {
    float time = 0;
    std::string path;
};

/// One named animation of a layout.
struct Timeline {
    std::string name;
    float duration = 0;
    /// The timeline that starts when this one ends (its own name loops it); empty for none.
    std::string next;
    std::vector<Track> tracks;
    std::vector<CallbackCue> callbacks;
    std::vector<SoundCue> sounds;
};

/// Plays the timelines of one layout, as actions on its nodes. Its root owns it (`Node::timelines`).
class TimelinePlayer {
public:
    TimelinePlayer(Node& root, std::string layoutPath);

    const std::string& layoutPath() const { return layoutPath_; }
    /// Add timelines once the nodes have their layout values: those are what playing resets properties to.
    void add(Timeline timeline);
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// 0 for an unknown name.
    float duration(std::string_view name) const;

    /// Stops all actions of the root and the animated nodes, then starts the timeline. Properties that only other
    /// timelines animate go back to their layout values unless kept. An unknown name changes nothing and gives false.
    bool play(std::string_view name, bool keepOtherProperties = false);
    /// The same by position in the layout file.
    bool playAt(int index);
    /// Empty when idle.
    const std::string& runningName() const { return running_; }
    const std::string& lastCompletedName() const { return lastCompleted_; }

    // These three hold for every later timeline, chained ones too, until they are set again.

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// The speed divides the delay as well.
    void setStartDelay(float seconds) { startDelay_ = seconds; }
    /// Called when a timeline ends, before the chained one starts.
    void setOnCompleted(Callback<void()> callback) { onCompleted_ = std::move(callback); }

    /// Told the name of each timeline that ends, before the completion callback.
    void setDelegate(Callback<void(const std::string&)> delegate) { delegate_ = std::move(delegate); }

private:
    struct BaseValue {
        Weak<Node> node;
        AnimatedProperty property;
        AnimatedValue value;
    };

    const Timeline* find(std::string_view name) const;
    void start(const Timeline& timeline, bool keepOtherProperties);
    void startTrack(const Track& track);
    void runOnRootAt(float time, std::function<void()> call);
    void complete(const std::string& name, const std::string& next);

    Node& root_;
    std::string layoutPath_;
    std::vector<Timeline> timelines_;
    std::vector<BaseValue> baseValues_;
    std::string running_;
    std::string lastCompleted_;
    float speed_ = 1;
    float startDelay_ = 0;
    Callback<void()> onCompleted_;
    Callback<void(const std::string&)> delegate_;
};

}  // namespace pennant
