#include "screens/live/model/CardGrade.h"

#include <utility>

#include "base/Text.h"
#include "services/LiveGameContext.h"

namespace pennant {

GradeClass gradeClassOf(std::string_view grade) {
    if (grade == "B" || grade == "S" || grade == "G" || grade == "P") return GradeClass::Normal;
    if (grade.starts_with('M') || grade.starts_with('P')) return GradeClass::MonthOfPlayer;
    if (grade.starts_with('R')) return GradeClass::Rookie;
    return grade.starts_with('A') ? GradeClass::AllStar : GradeClass::Unknown;
}

int getMonthByGrade(std::string_view grade) {
    return grade.empty() ? 0 : parseInt(grade.substr(1)).value_or(0);
}

int getMultiplyPercent(const LivePlayer* card) {
    if (!card) return 0;
    const int today = LiveGameContext::GetInstance()->liveDateId;
    const bool isBoosted = card->multiplyPercent > 0 && card->multiplyStartDateId > 0 &&
                           card->multiplyStartDateId <= today && today <= card->multiplyEndDateId;
    return isBoosted ? card->multiplyPercent : card->defaultMultiplyPercent;
}

bool isBetterCard(const LivePlayer& card, const LivePlayer& other) {
    return std::pair(getMultiplyPercent(&card), card.playerId) > std::pair(getMultiplyPercent(&other), other.playerId);
}

}  // namespace pennant
