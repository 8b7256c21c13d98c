/*
 * Forwards each audio request to a static Java method, after turning the game's path into a file
 * name for the two calls that start a sound. The C++ side keeps no playing state, so
 * `isMusicPlaying` asks Java each time and a failed call reads as not playing.
 */
#pragma once

#include "hosts/common/SoundFile.h"
#include "hosts/jni/JavaClass.h"
#include "stage/Audio.h"

namespace pennant {

/// Sound played by the app's Java side, which is given absolute file names.
class JniAudio : public Audio {
public:
    explicit JniAudio(JNIEnv* env) : java_(env, "com/pennant/host/GameAudio") {}

    void playMusic(const std::string& path, bool loop) override {
        // When no file is found Java isn't called at all, so this request does not disturb music
        // that is already playing.
        if (const auto file = soundFile(path)) java_.run("playMusic", "(Ljava/lang/String;Z)V", *file, loop);
    }
    void stopMusic() override { java_.run("stopMusic", "()V"); }
    void pauseMusic() override { java_.run("pauseMusic", "()V"); }
    void resumeMusic() override { java_.run("resumeMusic", "()V"); }
    bool isMusicPlaying() const override { return java_.call<bool>("isMusicPlaying", "()Z").value_or(false); }
    void setMusicVolume(float volume) override { java_.run("setMusicVolume", "(F)V", volume); }

    void playEffect(const std::string& path) override {
        // The pointer is null when there is no such file, and the effect is then skipped silently.
        if (const std::string* file = effectFiles_.find(path)) java_.run("playEffect", "(Ljava/lang/String;)V", *file);
    }
    void stopAllEffects() override { java_.run("stopAllEffects", "()V"); }
    void pauseAllEffects() override { java_.run("pauseAllEffects", "()V"); }
    void resumeAllEffects() override { java_.run("resumeAllEffects", "()V"); }
    void setEffectsVolume(float volume) override { java_.run("setEffectsVolume", "(F)V", volume); }

private:
    JavaClass java_;
    SoundFiles effectFiles_;
};

}  // namespace pennant
