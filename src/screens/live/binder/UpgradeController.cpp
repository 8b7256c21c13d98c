/*
 * Holds the upgrade rules and applies the result of an upgrade to a player's cards. The order of
 * grades is fixed in kNextGrades, while copies and prices come from the server's table, keyed by
 * grade. PlayerCards::applyUpgrade reads the answer into a local map and touches the cards and
 * counts only once both the spent and the gained card are found.
 */
#include "screens/live/binder/UpgradeController.h"

#include "base/Json.h"

namespace pennant {
namespace {

// A row that lacks its figures asks for 999 copies and 99,999 LP instead of being free.
constexpr int kDefaultCopies = 999;
constexpr int kDefaultLp = 99'999;
constexpr int kUnpayableLp = 99'999'999;
// "P" appears only as a target, which makes it the final grade.
constexpr std::pair<const char*, const char*> kNextGrades[] = {{"B", "S"}, {"S", "G"}, {"G", "P"}};

}  // namespace

UpgradeInfo::UpgradeInfo(const JSONNode& json)
    : cnt(json["cnt"].asInt(kDefaultCopies)),
      lp(json["lp"].asInt(kDefaultLp)),
      playerType(json["playerType"].asString()) {}

UpgradeController::UpgradeController(const JSONNode& answer) {
    for (const UpgradeInfo& row : listOf<UpgradeInfo>(answer["upgradeInfos"]))
        table_.insert_or_assign(row.playerType, row);
}

std::string UpgradeController::getGradeByUpgrade(const std::string& grade) {
    for (const auto& [from, to] : kNextGrades) {
        if (grade == from) return to;
    }
    return "";
}

int UpgradeController::getUpgradeRequiredCardCntByGrade(const std::string& grade) const {
    return table_.contains(grade) ? table_.at(grade).cnt : -1;
}

int UpgradeController::getUpgradeRequiredLPByGrade(const std::string& grade) const {
    return table_.contains(grade) ? table_.at(grade).lp : kUnpayableLp;
}

bool UpgradeController::checkPossibleUpgrade(int copies, const std::string& grade) const {
    // For a grade with a successor but no table row, the required count is -1 and any number of
    // copies passes; the price of kUnpayableLp is then what holds the upgrade back.
    return checkGradeForUpgrade(grade) && copies >= getUpgradeRequiredCardCntByGrade(grade);
}

LiveTeamPlayer::LiveTeamPlayer(const JSONNode& json)
    : playerId(json["playerId"].asInt64()),
      cnt(json["cnt"].asInt()),
      player(json["player"].empty() ? nullptr : sharedOf<LivePlayer>(json["player"])) {}

void setMyTeamPlayers(LiveTeamPlayers& players, const JSONNode& json) {
    for (const LiveTeamPlayer& entry : listOf<LiveTeamPlayer>(json["teamPlayers"])) {
        players.insert_or_assign(entry.playerId, entry);
    }
}

std::optional<std::int64_t> PlayerCards::applyUpgrade(const LivePlayer& card, const JSONNode& answer) {
    LiveTeamPlayers result;
    setMyTeamPlayers(result, answer["upgradeResult"]);
    const std::string nextGrade = UpgradeController::getGradeByUpgrade(card.playerType);
    const LiveTeamPlayer* gained = nullptr;
    for (const auto& [cardId, entry] : result) {
        // The gained card is recognised by its grade, so its entry must carry the player.
        if (entry.player && entry.player->playerType == nextGrade) gained = &entry;
    }
    const auto spent = result.find(card.playerId);
    if (spent == result.end() || !gained) return std::nullopt;

    auto newCard = std::make_shared<LivePlayer>(*gained->player);
    newCard->playerId = gained->playerId;
    // The player and person ids are carried over from the old card, so the new one is found among
    // the same player's cards.
    newCard->kdxPlayerId = card.kdxPlayerId;
    newCard->personId = card.personId;
    // If the next grade was owned already, its card object stays and just the count below changes.
    // For example, spending the last copies of card 12 for card 40 sets copies[12] to 0, removes
    // card 12 from the set and returns 40.
    cards.livePlayers.try_emplace(gained->playerId, newCard);
    copies[gained->playerId] = gained->cnt;
    copies[spent->first] = spent->second.cnt;
    if (spent->second.cnt < 1) cards.livePlayers.erase(spent->first);
    return gained->playerId;
}

}  // namespace pennant
