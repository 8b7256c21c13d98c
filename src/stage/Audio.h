#pragma once

#include <string>

namespace pennant {

/// The sound output. This base is silent; a host overrides it. Paths are the game's own, as for images.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual bool isMusicPlaying() const { return false; }
    /// 0..1.
    virtual void setMusicVolume(float /*volume*/) {}

    virtual void playEffect(const std::string& /*path*/) {}
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    /// 0..1.
    virtual void setEffectsVolume(float /*volume*/) {}
};

}  // namespace pennant
