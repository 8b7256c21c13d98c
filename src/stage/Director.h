#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Singleton.h"
#include "stage/Audio.h"
#include "stage/InputDispatcher.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"

namespace pennant {

/// Runs the stage: one scene at a time, a frame at a time. Only `draw` needs a renderer.
class Director : public MySingleton<Director> {
public:
    /// Advances actions, updates and timers, changes the scene if one waits, and frees what nobody holds.
    void step(float dt);
    /// Visits the running scene, then the overlay.
    void draw(Renderer& renderer);
    std::uint64_t frameCount() const { return frameCount_; }

    /// Null before the first scene has entered.
    Scene* runningScene() const { return running_.get(); }
    /// The scene (the first one too) takes over at the end of the frame; a later call in that frame wins.
    void replaceScene(Scene* scene) { pending_ = scene; }
    Scene* pendingScene() const { return pending_.get(); }
    /// A second root for the host's own dialogs: always on stage, drawn above every scene.
    Node& overlay();

    /// While paused, no action, update or timer runs.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Takes the scene off the stage at the end of the frame; the host stops when it sees `hasQuit`.
    void quit() { quit_ = true; }
    bool hasQuit() const { return quit_; }

    /// The screen in points; 960 × 640 until set.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    /// The screen in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    /// What the window shows around the design area when their shapes differ; black until set.
    Color edgeColor() const { return edgeColor_; }
    void setEdgeColor(Color color) { edgeColor_ = color; }
    /// The pixels that show the design area: as large as fits the frame, centred.
    Rect viewport() const;
    /// From a pixel (origin top left) to world points.
    Vec2 toWorld(Vec2 pixel) const;
    /// How far from the screen's plane an eye with a 60° view sees exactly the design height.
    float eyeDistance() const;

    Scheduler& scheduler() { return scheduler_; }
    InputDispatcher& input() { return input_; }

    Audio& audio() { return audio_ ? *audio_ : silence_; }
    /// The host keeps ownership; null is silence.
    void setAudio(Audio* audio) { audio_ = audio; }
    /// Plays a sound effect unless the path is empty or effects are switched off.
    void playEffect(const std::string& path);
    /// Tells the stage how to learn whether the player has switched effects off.
    void setEffectsDisabledQuery(std::function<bool()> query) { effectsDisabled_ = std::move(query); }

private:
    void showScene(Scene* next);

    Scheduler scheduler_;
    InputDispatcher input_;
    Audio silence_;
    Audio* audio_ = nullptr;
    std::function<bool()> effectsDisabled_;
    Ref<Scene> running_;
    Ref<Scene> pending_;
    Ref<Scene> overlay_;
    Size designSize_{960, 640};
    Size frameSize_{960, 640};
    Color edgeColor_ = kBlack;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool quit_ = false;
};

/// The one director.
Director& director();

}  // namespace pennant
