#pragma once

#include <string_view>

#include "model/LivePlayer.h"

// What a card's grade ("playerType") and its multiplier mean.
namespace pennant {

struct LivePlayerListSet;

enum class GradeClass { Normal, MonthOfPlayer, Rookie, AllStar, Unknown };

/// "B", "S", "G" and "P" are the normal grades; every other goes by its first letter.
GradeClass gradeClassOf(std::string_view grade);
inline bool checkIsNormalGrade(std::string_view grade) {
    return gradeClassOf(grade) == GradeClass::Normal;
}
/// The number after a special grade's letter; 0 without one.
int getMonthByGrade(std::string_view grade);

/// The multiplier in force on the current Live date, in percent; 0 for no card.
int getMultiplyPercent(const LivePlayer* card);
/// The order of one player's cards: the higher multiplier first, then the higher card id.
bool compareMultiply(const LivePlayer& card, const LivePlayer& other);
/// A player's cards in a set, the best first.
std::vector<std::shared_ptr<LivePlayer>> cardsOfPlayer(const LivePlayerListSet& set, std::int64_t kdxPlayerId);
/// One card for each player, in the order in which the players first appear.
std::vector<std::shared_ptr<LivePlayer>> bestCardOfEachPlayer(const std::vector<std::shared_ptr<LivePlayer>>& cards);

}  // namespace pennant
