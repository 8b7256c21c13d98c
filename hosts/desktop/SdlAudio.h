/*
 * Declares the SDL_mixer player, which holds one piece of music and a growing store of loaded
 * effects.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "hosts/common/SoundFile.h"
#include "stage/Audio.h"

struct Mix_Chunk;
// The mixer's Mix_Music is a typedef of this struct; declaring it here keeps SDL's headers out of
// this one.
struct _Mix_Music;

namespace pennant {

/// Music and effects on the default sound device. Without one it stays silent, but still reports missing files.
class SdlAudio : public Audio {
public:
    enum class Output { Device, None };

    explicit SdlAudio(Output output);
    ~SdlAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::string& path) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const;
        void operator()(_Mix_Music* music) const;
    };

    // False for Output::None and after a failed opening.
    bool open_ = false;
    std::unique_ptr<_Mix_Music, Free> music_;
    SoundFiles effectFiles_;
    // Keyed by the file that was found, so different paths to one file share a chunk. Entries stay
    // until the player is destroyed.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace pennant
