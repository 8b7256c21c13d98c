/*
 * Plays music and sound effects by file name or by number and applies the player's two switches.
 * Numbers are looked up in constant tables, and the resulting name goes through one path lookup
 * that remembers its answers. The music last asked for is kept with its volume even while music is
 * off, so switching it on can start it. The free `playSound` functions forward to the single
 * shared player.
 */
#include "services/SoundPlayerUtils.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Clock.h"
#include "base/ContentFault.h"
#include "base/Random.h"
#include "base/TimeUnits.h"
#include "services/GameContext.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"

namespace pennant {

namespace {

struct NumberedSound {
    int number;
    const char* file;
};

// The search does not rely on the order of the entries. A number that is not listed, such as 124,
// yields an empty name, which `playEffect` ignores without a report.
constexpr NumberedSound kEffects[] = {
    {3, "EF_38.wav"},
    {4, "EF_37.wav"},
    {100, "EF_1.wav"},
    {104, "EF_5_short_v2.wav"},
    {108, "EF_9.wav"},
    {112, "game/EF_13_v1.wav"},
    {113, "game/EF_14_strong_v1.wav"},
    {114, "game/EF_15_strong_v1.wav"},
    {115, "game/EF_16_v3.wav"},
    {116, "game/EF_17_strong_v1.wav"},
    {117, "game/EF_18_v1.wav"},
    {118, "EF_19_1.wav"},
    {119, "EF_19_2.wav"},
    {120, "EF_21.wav"},
    {121, "EF_22.wav"},
    {122, "EF_23_v1.wav"},
    {123, "EF_24_bunt_v3.wav"},
    {125, "EF_26_v3.wav"},
    {126, "EF_27.wav"},
    {127, "EF_28.wav"},
    {128, "EF_29.wav"},
    {129, "EF_30.wav"},
    {130, "EF_31.wav"},
    {131, "EF_32.wav"},
    {132, "EF_33.wav"},
    {133, "EF_23_v3.wav"},
    {134, "EF_35.wav"},
    {135, "EF_36.wav"},
    {138, "EF_39.wav"},
    {139, "EF_40.wav"},
    {140, "EF_41.wav"},
    {141, "EF_42.wav"},
    {142, "EF_43.wav"},
    {143, "EF_44.wav"},
    {144, "EF_45.wav"},
    {145, "EF_46.wav"},
    {146, "EF_47.wav"},
    {148, "EF_49.wav"},
    {149, "EF_50.wav"},
    {150, "EF_51.wav"},
    {151, "EF_52.wav"},
    {152, "EF_53.wav"},
    {153, "EF_54.wav"},
    {154, "EF_55.wav"},
    {155, "EF_56.wav"},
    {156, "EF_57.wav"},
    {157, "EF_58.wav"},
    {158, "EF_59.wav"},
    {159, "EF_60.wav"},
    {160, "EF_61.wav"},
    {161, "EF_62_base.wav"},
    {162, "EF_62_skill.wav"},
    {164, "EF_63.wav"},
    {165, "EF_64.wav"},
    {166, "EF_65.wav"},
    {167, "EF_66.wav"},
};

// Kept apart from the table above because Live sounds have their own id type: a SoundId of 200
// plays nothing.
constexpr NumberedSound kLiveEffects[] = {
    {200, "live/CARD_ADVANCE.mp3"},
    {201, "live/PACK_EXPLOSION.mp3"},
    {202, "live/PACK_TAP.mp3"},
    {203, "live/PACK_DOMINO.mp3"},
    {204, "live/CONTEST_PLAYER_RESULT_score up.mp3"},
    {205, "live/CONTEST_PLAYER_RESULT_score down.mp3"},
    {206, "live/CONTEST_PLAYER_RESULT_same.mp3"},
    {207, "live/CONTEST_PLAYER_RESULT_score slide.mp3"},
    {208, "live/CARD_ALBUM_VIEW_slide.mp3"},
};

constexpr std::array kTracks{"HipHop ver.mp3", "Rock ver 1 vocal.mp3", "Rock ver 2.mp3"};

constexpr SoundId kRosterOpens{152};
constexpr SoundId kListOpens{104};
constexpr SoundId kMatchDayOpens{108};

/// Empty for a number that has no sound.
std::string fileOf(std::span<const NumberedSound> sounds, int number) {
    const auto found = std::ranges::find(sounds, number, &NumberedSound::number);
    return found == sounds.end() ? "" : found->file;
}

}  // namespace

SoundPlayerUtils* SoundPlayerUtils::getInstance() {
    return MySingleton<SoundPlayerUtils>::GetInstance();
}

SoundPlayerUtils::SoundPlayerUtils() {
    // The lambda captures nothing and reads the switch on each call, so a later change of the
    // switch counts without registering again. The answer is negated because the director asks
    // whether effects are disabled.
    director().setEffectsDisabledQuery([] { return !getInstance()->isEffectEnabled(); });
}

void SoundPlayerUtils::setMusicEnabled(bool enabled) {
    // Leaving when nothing changed keeps a repeated "on" from starting the running track again.
    if (!music_.set(enabled)) return;
    if (enabled) {
        startMusic();
    } else {
        director().audio().stopMusic();
    }
}

void SoundPlayerUtils::setEffectEnabled(bool enabled) {
    // `set` has to stand first, since it stores the switch in both directions; only turning
    // effects off has something to stop.
    if (effects_.set(enabled) && !enabled) director().audio().stopAllEffects();
}

void SoundPlayerUtils::playMusic(const std::string& file, float volume) {
    if (file.empty()) return;
    // Remembered before the switch is tested, so that `setMusicEnabled(true)` finds this track
    // later. An empty name has already returned and leaves the earlier track in place.
    currentMusic_ = file;
    musicVolume_ = volume;
    if (isMusicEnabled()) startMusic();
}

void SoundPlayerUtils::playMusic() {
    // The seed is in whole seconds, so two calls within the same second seed alike. Every other
    // user of the shared generator is reseeded too.
    Random::shared().seed(Clock::nowMs() / kMsPerSecond);
    playMusic(kTracks[Random::shared().next() % kTracks.size()]);
}

void SoundPlayerUtils::startMusic() {
    // Nothing has been asked for yet when music is switched on before the first `playMusic`.
    if (currentMusic_.empty()) return;
    director().audio().setMusicVolume(musicVolume_);
    director().audio().playMusic(pathOf(currentMusic_), true);
}

void SoundPlayerUtils::playEffect(const std::string& file) {
    // The switch is tested before `pathOf`, so with effects off no file is searched for and none
    // is reported missing.
    if (isEffectEnabled() && !file.empty()) director().audio().playEffect(pathOf(file));
}

void SoundPlayerUtils::playEffect(SoundId id) {
    playEffect(fileOf(kEffects, id.number));
}

void SoundPlayerUtils::playEffectForLiveMode(LiveSoundId id) {
    playEffect(fileOf(kLiveEffects, id.number));
}

// Depends on `sceneIndex` being up to date when it is called. A scene that is not listed opens
// silently; Roster, for example, plays 152, which is "EF_53.wav".
void SoundPlayerUtils::moveSceneEffect() {
    switch (GameContext::getInstance()->sceneIndex) {
        using enum SceneIndex;
        case Roster: playEffect(kRosterOpens); break;
        case BattingOrder:
        case PlayerList:
        case FAMarket:
        case LeagueSeasonPreview:
        case LeagueMain:
        case LeaderBoard:
        case Schedule:
        case ManagerRoom:
        case Leaders:
        case LadderRecord:
        case LadderMain:
        case LeagueResult:
        case SeasonReward: playEffect(kListOpens); break;
        case GameLoading: playEffect(kMatchDayOpens); break;
        default: break;
    }
}

// Gives only a path and plays nothing, so the effects switch is not consulted here. Any callback
// other than the two named gets the common click.
std::string SoundPlayerUtils::getButtonEffectName(std::string_view callbackName) {
    if (callbackName == "onClickedRefresh") return pathOf("EF_48.wav");
    if (callbackName == "onClickedMode") return pathOf("EF_4.wav");
    return pathOf("EF_57.wav");
}

const std::string& SoundPlayerUtils::pathOf(const std::string& file) {
    // The entry starts as the plain path, "EF_9.wav" becoming "sounds/EF_9.wav", and is replaced
    // if the search finds a file. A failed search keeps the plain path, so the same sound is not
    // searched for again. A file that arrives after the first request is therefore not picked up.
    const auto [entry, isNew] = paths_.try_emplace(file, "sounds/" + file);
    if (isNew) {
        if (const auto found = FileSearch::GetInstance()->find(entry->second)) {
            entry->second = found->string();
        } else {
            missingAsset("there is no sound {}", entry->second);
        }
    }
    // The reference stays valid as more sounds are added, because a std::map does not move its
    // entries.
    return entry->second;
}

void playSound(SoundId id) {
    SoundPlayerUtils::getInstance()->playEffect(id);
}

void playSound(LiveSoundId id) {
    SoundPlayerUtils::getInstance()->playEffectForLiveMode(id);
}

}  // namespace pennant
