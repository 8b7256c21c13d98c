/*
 * Parses the server's answers about a trade into a `Trade` and keeps the player's picks for it in
 * a `TradeSelection`. The status text decides which part of the answer is read, so a `Trade` holds
 * the box, the search range, the offers or the negotiation, and the rest stays at its defaults. A
 * selection starts from the box of such a trade and then changes on its own.
 */
#include "screens/scout/trade/Trade.h"

#include <algorithm>

#include "base/Find.h"
#include "model/Reading.h"
#include "model/TeamPlayer.h"

namespace pennant {
namespace {

constexpr std::pair<std::string_view, TradeStatus> kSteps[] = {
    {"SEARCH", TradeStatus::Club},    {"NGTAT", TradeStatus::Offers},   {"DOING", TradeStatus::Negotiating},
    {"SUCCESS", TradeStatus::Agreed}, {"PAY_SUC", TradeStatus::Agreed}, {"PAYMENT", TradeStatus::Payment}};

constexpr const char* kPositions[] = {"C", "B1", "B2", "B3", "SS", "CF", "SP", "RP", "CP"};

/// Of two with the same id, the first counts.
template <class Model>
std::map<int, Model> byPlayerId(const JSONNode& list, int Model::*id) {
    std::map<int, Model> players;
    for (const Model& player : listOf<Model>(list)) players.emplace(player.*id, player);
    return players;
}

}  // namespace

TradeRangePlayerTpye::TradeRangePlayerTpye(const JSONNode& json)
    : supportPlayerTypes(stringsOf(json["supportPlayerTypes"])), maxPlayerType(json["maxPlayerType"].asText()) {
    for (const auto& [grade, level] : json["restrictionGradeTeamLvInfo"].members()) levelByGrade[grade] = level.asInt();
}

int TradeRangePlayerTpye::levelFor(int grade) const {
    const auto level = levelByGrade.find(TeamPlayer::playerGradeIntToStr(grade));
    return level == levelByGrade.end() ? 0 : level->second;
}

// The level is checked first, so a grade that is both too high for the club and not supported
// gives `LevelTooLow`. A grade without an entry needs level 0.
TradeRangePlayerTpye::Access TradeRangePlayerTpye::accessTo(int grade, int clubLevel) const {
    if (clubLevel < levelFor(grade)) return Access::LevelTooLow;
    const bool supported = std::ranges::count(supportPlayerTypes, TeamPlayer::playerGradeIntToStr(grade)) > 0;
    return supported && grade <= TeamPlayer::playerGradeByint(maxPlayerType) ? Access::Open : Access::NotOffered;
}

// Counts down from 4. If grade 3 needs level 12, grade 2 needs level 8 and both are offered with 3
// as the maximum, a club of level 10 fails at 4 and 3 and gets 2.
int TradeRangePlayerTpye::bestGrade(int clubLevel) const {
    int grade = kGradeCount;
    while (grade > 1 && accessTo(grade, clubLevel) != Access::Open) --grade;
    return grade;
}

TradePlayer::TradePlayer(const JSONNode& json)
    : player(json["player"]),
      status(json["status"].asText()),
      priceType(json["addPrice"]["type"].asText()),
      price(json["addPrice"]["price"].asInt()),
      tradeMsgCode(json["tradeMsgCode"].asText()) {}

TradeNegotiation::TradeNegotiation(const JSONNode& json)
    : players(byPlayerId(json["players"], &SimplePlayer::playerId)),
      choicePlayer(optionalIfFilled<Player>(json["choicePlayer"])),
      startTime(json["startTime"].asInt64()),
      endTime(json["endTime"].asInt64()),
      ap(json["ap"].asInt()) {}

Trade::Trade(const JSONNode& json)
    : tradePeriod(json["tradePeriod"].asInt()), tradeStatus(json["tradeStatus"].asText()) {
    if (tradeStatus == "OK") {
        teamPlayerBoxLimit = json["teamPlayerBoxLimit"].asInt();
        teamPlayerBoxCnt = json["teamPlayerBoxCnt"].asInt();
        boxPlayers = byPlayerId(json["teamPlayerBoxs"], &Player::catalogueId);
    } else if (getTradeStatus() == TradeStatus::Club) {
        range = TradeRangePlayerTpye(json);
    } else if (getTradeStatus() == TradeStatus::Offers) {
        for (const TradePlayer& offer : listOf<TradePlayer>(json["tradePlayers"]))
            offers.emplace(offer.player.catalogueId, offer);
    } else if (getTradeStatus() >= TradeStatus::Negotiating) {
        negotiation.emplace(json["tradeNegotiation"]);
    }
}

// "OK" is not in the table and so ends as `Register`, like any unknown text; only "OK" fills the
// box, though.
TradeStatus Trade::getTradeStatus() const {
    for (const auto& [status, step] : kSteps) {
        if (status == tradeStatus) return step;
    }
    return TradeStatus::Register;
}

const TradePlayer* Trade::getTradePlayer(int playerId) const {
    return findIn(offers, playerId);
}

// The pointer leads into this trade's own negotiation and dies when the trade is replaced.
const Player* Trade::choicePlayer() const {
    return negotiation && negotiation->choicePlayer ? &*negotiation->choicePlayer : nullptr;
}

TradeSelection::TradeSelection(const Trade& trade) {
    for (const auto& [id, player] : trade.boxPlayers) inBox.push_back(id);
}

void TradeSelection::toggle(int playerId) {
    if (std::erase(registered, playerId) > 0) {
        // The size is tested before the erase, so with four registered a fifth player stays in the
        // box. An id in neither list changes nothing, and no id is ever in both.
        inBox.push_back(playerId);
    } else if (registered.size() < kSlotCount && std::erase(inBox, playerId) > 0) {
        registered.push_back(playerId);
    }
}

std::string getPositionToStr(int index) {
    return index >= 0 && index < std::ssize(kPositions) ? kPositions[index] : "";
}

}  // namespace pennant
