#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/Sounds.h"
#include "services/StoredSwitch.h"

namespace pennant {

/// Music and sound effects, with their two switches. Files are named as they lie under "sounds/".
class SoundPlayerUtils {
public:
    static constexpr float kMusicVolume = 0.6F;

    static SoundPlayerUtils* getInstance();

    /// From here on, the sounds that the stage plays by itself obey the effects switch too.
    SoundPlayerUtils();

    bool isMusicEnabled() const { return music_.isOn(); }
    /// Switching on starts the music that was last asked for.
    void setMusicEnabled(bool enabled);
    bool isEffectEnabled() const { return effects_.isOn(); }
    void setEffectEnabled(bool enabled);

    /// Plays looped; while music is off it is only remembered.
    void playMusic(const std::string& file, float volume = kMusicVolume);
    /// Plays one of the three themes. This seeds the shared generator with the time.
    void playMusic();

    void playEffect(const std::string& file);
    void playEffect(SoundId id);
    void playEffectForLiveMode(LiveSoundId id);
    /// The sound of the screen whose layout was loaded last, if it has one.
    void moveSceneEffect();
    /// The path of the click of a button that has this callback.
    std::string getButtonEffectName(std::string_view callbackName);

private:
    void startMusic();
    /// A downloaded file hides the packaged one; the choice is made once.
    const std::string& pathOf(const std::string& file);

    StoredSwitch music_{"musicDisabled"};
    StoredSwitch effects_{"effectDisabled"};
    std::string currentMusic_;
    float musicVolume_ = kMusicVolume;
    std::map<std::string, std::string> paths_;
};

}  // namespace pennant
