/*
 * Plays sound through SDL_mixer. Music is loaded anew each time and replaces the piece before it,
 * while effects are loaded once and kept for the next time. If no device was opened, open_ stays
 * false and the methods leave the mixer alone.
 */
#include "hosts/desktop/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "base/Log.h"
#include "hosts/common/SoundFile.h"

namespace pennant {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
// To Mix_PlayChannel this means the first free channel; to the calls that halt, pause, resume or
// set the volume it means all channels.
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, rounding down: 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

void SdlAudio::Free::operator()(Mix_Chunk* effect) const {
    Mix_FreeChunk(effect);
}

void SdlAudio::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlAudio::SdlAudio(Output output) {
    if (output == Output::None) return;
    open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        logInfo("playing without sound: {}", Mix_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Music and effects must be freed while the mixer is still open, so both go before
    // Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    // The lookup comes ahead of the open_ check, so that a missing file is noticed without a
    // device too.
    const auto file = soundFile(path);
    if (!file || !open_) return;
    // The new piece is loaded before reset frees the old one. If loading fails, the old music has
    // stopped all the same.
    music_.reset(Mix_LoadMUS(file->c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) {
        logWarning("cannot play {}: {}", path, Mix_GetError());
    }
}

void SdlAudio::stopMusic() {
    // Freeing the music also halts it. Without a device music_ is null and this does nothing.
    music_.reset();
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool SdlAudio::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the second question.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::playEffect(const std::string& path) {
    const std::string* file = effectFiles_.find(path);
    if (!file || !open_) return;
    auto& effect = effects_[*file];
    // A failed load leaves an empty entry, so the next call tries the file again.
    if (!effect) effect.reset(Mix_LoadWAV(file->c_str()));
    if (effect) {
        // With all 16 channels busy the mixer refuses, and the effect is dropped without a
        // message.
        Mix_PlayChannel(kAnyChannel, effect.get(), 0);
    } else {
        logWarning("cannot play {}: {}", path, Mix_GetError());
    }
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kAnyChannel);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(kAnyChannel);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(kAnyChannel);
}

void SdlAudio::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(kAnyChannel, mixerVolume(volume));
}

}  // namespace pennant
