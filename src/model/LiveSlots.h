#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace pennant {

class JSONNode;

/// A slot of the Live roster. Layouts use the numbers as tags.
enum PositionTag : int {
    kLiveC,
    kLive1B,
    kLive2B,
    kLive3B,
    kLiveSS,
    kLiveLF,
    kLiveCF,
    kLiveRF,
    kLiveDH,
    kLiveSP1,
    kLiveSP2,
    kLiveRP1,
    kLiveRP2,
    kLiveRP3,
    /// A position that cards have, but no slot.
    kLiveOF,
};

struct LiveSlot {
    PositionTag tag;
    /// In answers and forms.
    const char* key;
    /// Of the points that the slot earned in a day.
    const char* lpKey;
    const char* caption;
    /// What a card must play to stand here.
    const char* position;
};

constexpr int kLiveSlotCount = 14;
/// Indexed by `PositionTag`.
constexpr std::array<LiveSlot, kLiveSlotCount> kLiveSlots = {{
    {kLiveC, "c", "clp", "C", "C"},
    {kLive1B, "b1", "b1Lp", "1B", "1B"},
    {kLive2B, "b2", "b2Lp", "2B", "2B"},
    {kLive3B, "b3", "b3Lp", "3B", "3B"},
    {kLiveSS, "ss", "ssLp", "SS", "SS"},
    {kLiveLF, "lf", "lfLp", "LF", "LF"},
    {kLiveCF, "cf", "cfLp", "CF", "CF"},
    {kLiveRF, "rf", "rfLp", "RF", "RF"},
    {kLiveDH, "dh", "dhLp", "DH", "DH"},
    {kLiveSP1, "sp1", "sp1Lp", "SP1", "P"},
    {kLiveSP2, "sp2", "sp2Lp", "SP2", "P"},
    {kLiveRP1, "rp1", "rp1Lp", "RP1", "P"},
    {kLiveRP2, "rp2", "rp2Lp", "RP2", "P"},
    {kLiveRP3, "rp3", "rp3Lp", "RP3", "P"},
}};

constexpr bool isStarterSlot(int slot) {
    return slot == kLiveSP1 || slot == kLiveSP2;
}

constexpr bool isReliefSlot(int slot) {
    return slot >= kLiveRP1;
}

/// The slots as the starter draft goes through them: pitchers first.
constexpr const LiveSlot& liveSlotInDraftOrder(int index) {
    return kLiveSlots[(index + kLiveSP1) % kLiveSlotCount];
}

/// Card ids by `PositionTag`; 0 is no card.
using LiveLineUp = std::map<int, std::int64_t>;

/// 0 for a slot that is empty or missing.
std::int64_t cardIdOf(const LiveLineUp& lineUp, int slot);
/// Stores the slots that the node's "roster" names and keeps the others.
void setMyRoster(LiveLineUp& lineUp, const JSONNode& json);

/// Empty for a number that is no `PositionTag`.
std::string_view getPlayerPositionStrByPositionTag(int tag);
/// True when a player of this position may NOT stand in the slot. Anyone may be the designated hitter.
bool checkPosition(std::string_view position, int tag);

}  // namespace pennant
