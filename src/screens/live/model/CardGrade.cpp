/*
 * Sorts card grades into classes and ranks cards by the multiplier that counts today.
 * getMultiplyPercent reads the current Live date from the shared LiveGameContext, compareMultiply
 * orders two cards by its result, and both list functions build on that order, so their answers
 * can change with the date.
 */
#include "screens/live/model/CardGrade.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "screens/live/model/LivePlayerSet.h"
#include "services/LiveGameContext.h"

namespace pennant {

GradeClass gradeClassOf(std::string_view grade) {
    // The whole-string test must come first: "P" alone is a normal grade, while "P5" falls through
    // to the month class.
    if (grade == "B" || grade == "S" || grade == "G" || grade == "P") return GradeClass::Normal;
    if (grade.starts_with('M') || grade.starts_with('P')) return GradeClass::MonthOfPlayer;
    if (grade.starts_with('R')) return GradeClass::Rookie;
    return grade.starts_with('A') ? GradeClass::AllStar : GradeClass::Unknown;
}

int getMonthByGrade(std::string_view grade) {
    // Drops the letter and reads the rest: "M7" gives 7, "M" gives 0.
    return grade.empty() ? 0 : parseInt(grade.substr(1)).value_or(0);
}

int getMultiplyPercent(const LivePlayer* card) {
    if (!card) return 0;
    const int today = LiveGameContext::GetInstance()->liveDateId;
    // Both ends of the window count, and a start date of 0 or less means no boost.
    const bool isBoosted = card->multiplyPercent > 0 && card->multiplyStartDateId > 0 &&
                           card->multiplyStartDateId <= today && today <= card->multiplyEndDateId;
    return isBoosted ? card->multiplyPercent : card->defaultMultiplyPercent;
}

bool compareMultiply(const LivePlayer& card, const LivePlayer& other) {
    return std::pair(getMultiplyPercent(&card), card.playerId) > std::pair(getMultiplyPercent(&other), other.playerId);
}

std::vector<std::shared_ptr<LivePlayer>> cardsOfPlayer(const LivePlayerListSet& set, std::int64_t kdxPlayerId) {
    std::vector<std::shared_ptr<LivePlayer>> cards;
    for (const auto& [cardId, card] : set.livePlayers) {
        if (cardId > 0 && card->kdxPlayerId == kdxPlayerId) cards.push_back(card);
    }
    std::ranges::sort(cards, [](const auto& one, const auto& other) { return compareMultiply(*one, *other); });
    return cards;
}

std::vector<std::shared_ptr<LivePlayer>> bestCardOfEachPlayer(const std::vector<std::shared_ptr<LivePlayer>>& cards) {
    std::vector<std::shared_ptr<LivePlayer>> best;
    for (const auto& card : cards) {
        // A better card takes its rival's place in the list, so the players keep their order.
        const auto rival = std::ranges::find(best, card->kdxPlayerId, &LivePlayer::kdxPlayerId);
        if (rival == best.end()) {
            best.push_back(card);
        } else if (compareMultiply(*card, **rival)) {
            *rival = card;
        }
    }
    return best;
}

}  // namespace pennant
