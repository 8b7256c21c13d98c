#pragma once

// How code asks for a sound effect. A feature names its ids where it uses them:
//     constexpr SoundId kVictory{134};    ...    playSound(kVictory);
namespace pennant {

struct SoundId {
    int number;
};

/// One of Live mode's own sounds, 200 to 208.
struct LiveSoundId {
    int number;
};

/// Plays the effect once, unless effects are off or the id has no sound.
void playSound(SoundId id);
void playSound(LiveSoundId id);

}  // namespace pennant
