/*
 * Turns the marks and hit sounds that the engine leaves behind into pop-up calls and audio. The
 * update, meant for every frame, polls the engine; since a mark stays there after it is shown, a
 * flag per fielder and per base makes sure it is called once. Bases that were called wait in
 * pendingBases_ until cbEndAction releases them, and clear makes everything but the delay ready
 * for the next play.
 */
#include "screens/match/playback/PlayCalls.h"

#include <algorithm>
#include <map>
#include <vector>

#include "layouts/match/playback/interface.h"
#include "layouts/match/playback/park.h"
#include "screens/match/playback/ParkView.h"
#include "services/SoundPlayerUtils.h"

namespace pennant {

namespace {

constexpr SoundId kSafeCall{112}, kOutCall{113}, kStrikeoutCall{114}, kHitBatter{115}, kBallFour{117};
constexpr SoundId kInfieldHit{122}, kBuntHit{123}, kSwingAndMiss{125}, kLooseBall{126}, kOutfieldBounce{128};
constexpr SoundId kGroan{130}, kMitt{131}, kStealCatch{132}, kOutfieldHit{133};

/// Frames for which an out holds up the match, at either speed.
constexpr int kOutDelay = 50;
namespace Interface = layouts::gameplay_ui;
/// A fielder's mark numbers its call as the mark over a base does.
namespace Mark = layouts::gp_base_mark;

struct Call {
    const char* value;
    std::vector<SoundId> sounds;
    bool delays = false;
};

// Each mark other than None needs an entry, because showCall uses at(), which throws for a missing
// key.
const std::map<PlayMark, Call> kCalls{
    {PlayMark::Out, {"OUT", {kOutCall}, true}},
    {PlayMark::Safe, {"SAFE", {kSafeCall}}},
    {PlayMark::Strikeout, {"STRIKEOUT", {kStrikeoutCall, kSwingAndMiss, kMitt}, true}},
    {PlayMark::BaseOnBalls, {"BASEONBALL", {kBallFour, kMitt}}},
    {PlayMark::HitByPitch, {"DEADBALL", {kHitBatter}}},
    {PlayMark::Other, {"ETC"}},
};

const std::map<HitSound, std::vector<SoundId>> kHitSounds{
    {HitSound::InfieldHit, {kInfieldHit}},
    {HitSound::OutfieldHit, {kOutfieldHit}},
    {HitSound::Bunt, {kBuntHit}},
    {HitSound::StealCatch, {kStealCatch}},
    {HitSound::Error, {kLooseBall, kGroan}},
    {HitSound::OutfieldBounce, {kOutfieldBounce}},
};

/// These sound with the call at the plate.
bool isPitchThatGotAway(HitSound sound) {
    return sound == HitSound::WildPitch || sound == HitSound::PassedBall;
}

void playSounds(const std::vector<SoundId>& sounds) {
    for (const SoundId sound : sounds) playSound(sound);
}

}  // namespace

PlayCalls::PlayCalls(BEngine& engine, ParkView& park, View baseMarks, const Pace& pace)
    : engine_(engine), park_(park), baseMarks_(baseMarks), pace_(pace) {}

// The delay is counted down first, so an out found in this same update keeps its full 50 frames.
// The hit sound goes before the bases because it leaves a wild pitch or passed ball in the engine
// for baseStateAni to use.
void PlayCalls::update() {
    if (delay_ > 0) --delay_;
    playHitSound();
    defenderStateAni();
    baseStateAni();
}

// The flags and the engine's base marks go together: a flag left set would silence the next call
// at that base, and a mark left standing would be called again.
void PlayCalls::clear() {
    isDefenderMarked_ = {};
    isBaseMarked_ = {};
    pendingBases_ = {};
    engine_.initBaseState();
}

void PlayCalls::playHitSound() {
    const HitSound sound = engine_.getHitSoundType();
    if (isPitchThatGotAway(sound)) return;
    if (const auto found = kHitSounds.find(sound); found != kHitSounds.end()) playSounds(found->second);
    if (sound == HitSound::FoulFly) SoundPlayerUtils::getInstance()->playEffect("EF_23_v2.wav");
    // Resetting the engine's sound keeps it from playing again in the next update.
    engine_.setHitSoundType(HitSound::None);
}

void PlayCalls::defenderStateAni() {
    for (int fielder = 0; fielder < field::kFielderCount; ++fielder) {
        const PlayMark mark = engine_.getDefender(fielder).defenderState;
        // The None test comes first, so a flag is set only when there is a mark to show.
        if (mark == PlayMark::None || std::exchange(isDefenderMarked_[fielder], true)) continue;
        showCall(park_.defender(fielder).mark(), mark);
    }
}

void PlayCalls::baseStateAni() {
    for (int base = field::kHome; base <= field::kThird; ++base) {
        const PlayMark mark = engine_.getBaseState(base);
        if (mark == PlayMark::None || std::exchange(isBaseMarked_[base], true)) continue;
        showCall(baseMarks_.child(Interface::kHomePlateMark + base), mark);
        if (mark == PlayMark::Other && isPitchThatGotAway(engine_.getHitSoundType())) {
            playSound(kLooseBall);
            engine_.setHitSoundType(HitSound::None);
        }
        // Takes the first free slot; when there is none, the call is still shown but the base is
        // not queued.
        const auto free = std::ranges::find(pendingBases_, std::optional<int>{});
        if (free != pendingBases_.end()) *free = base;
    }
}

void PlayCalls::showCall(View layout, PlayMark mark) {
    const Call& call = kCalls.at(mark);
    layout.child(Mark::kCall).select(call.value);
    pace_.play(layout, "in");
    playSounds(call.sounds);
    // A second out restarts the count instead of adding to it: outs 10 frames apart hold the match
    // for 60 frames, not 100.
    if (call.delays) delay_ = kOutDelay;
}

// Handles one waiting base per call. A base marked Safe keeps its mark; otherwise both the
// engine's mark and the flag are cleared, so that the same base can be called again within the
// play.
void PlayCalls::cbEndAction() {
    const auto first = std::ranges::find_if(pendingBases_, &std::optional<int>::has_value);
    if (first == pendingBases_.end() || engine_.getBaseState(**first) == PlayMark::Safe) return;
    engine_.initBaseState(**first);
    isBaseMarked_[**first] = false;
    first->reset();
}

}  // namespace pennant
