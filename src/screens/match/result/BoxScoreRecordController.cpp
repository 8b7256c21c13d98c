/*
 * Turns the records of one club into the text of its box-score notes. Each getter passes a list to
 * a joining helper together with a function that writes one record, and the records with details
 * join a second, inner list in the same way. Names come from the club itself or from its opponent,
 * depending on who did what: a batter's hits name the other side's pitcher. The language, read
 * once in the constructor, decides which values some of the sentences receive.
 */
#include "screens/match/result/BoxScoreRecordController.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"

namespace pennant {
namespace {

using QorUtils::MakeNumUnit;

constexpr TextId kStolenBase{230};
constexpr TextId kHomeRun{231};
constexpr TextId kCaughtStealing{232};
constexpr TextId kHitBy{233};
constexpr TextId kExtraBaseHit{234};

/// Writes each element, with a separator behind it while fewer than `bound` have been written.
std::string joined(auto&& elements, std::ptrdiff_t bound, const char* separator, auto write) {
    std::string line;
    std::ptrdiff_t written = 0;
    for (const auto& element : elements) {
        line += write(element);
        if (++written < bound) line += separator;
    }
    return line;
}

std::string joined(const auto& elements, const char* separator, auto write) {
    return joined(elements, std::ssize(elements), separator, write);
}

/// The records that have a count. The separators go by the length of the whole list.
std::string joinedCounted(const auto& records, const char* separator, auto write) {
    // Has to stay in step with `bound` below, which counts the records before this filter.
    const auto isCounted = [](const auto& record) { return record.cnt > 0; };
    return joined(records | std::views::filter(isCounted), std::ssize(records), separator, write);
}

// A single occurrence goes without a number: a count of 1 gives "Name", a count of 2 "Name 2".
std::string withCount(const std::string& name, int count) {
    return count > 1 ? fmt::format("{} {}", name, count) : name;
}

std::string withDetails(const std::string& name, int count, const std::string& details) {
    return fmt::format("{} ({})", withCount(name, count), details);
}

}  // namespace

// Both sides are kept as references into `result`, so it must live as long as this object.
BoxScoreRecordController::BoxScoreRecordController(const GameResult& result, TeamType side)
    : own_(result.side(side)),
      opponent_(side == TeamType::Home ? result.away : result.home),
      isEnglish_(LanguageController::isEnglish()) {}

std::string BoxScoreRecordController::getRecordDefault(const std::vector<RecordDefault>& records) const {
    return joined(records, "; ", [&](const RecordDefault& record) {
        return record.cnt > 0 ? withCount(ownName(record.playerId), record.cnt) : "";
    });
}

// A batter with 2 runs batted in and a season total of 45 reads "Name 2 (45)".
std::string BoxScoreRecordController::getRecordRbi(const std::vector<RecordRbi>& records) const {
    return joined(records, "; ", [&](const RecordRbi& record) {
        return record.cnt > 0 ? withDetails(ownName(record.batPlayerId), record.cnt, std::to_string(record.no)) : "";
    });
}

// Serves doubles and triples alike. The inner list holds one entry for each hit, with commas
// between them, so the semicolon is left to part the batters.
std::string BoxScoreRecordController::getRecord2B3B(const std::vector<Record2B3B>& records) const {
    const auto hit = [&](const Info2B3B& info) { return text(kExtraBaseHit, info.no, opponentName(info.pitPlayerId)); };
    return joinedCounted(records, "; ", [&](const Record2B3B& record) {
        return withDetails(ownName(record.batPlayerId), record.cnt, joined(record.infos, record.cnt, ", ", hit));
    });
}

std::string BoxScoreRecordController::getRecordHR(const std::vector<RecordHR>& records) const {
    const auto homeRun = [&](const InfoHR& info) {
        const std::string& pitcher = opponentName(info.pitPlayerId);
        // The two languages pass different values in a different order, so the placeholders of the
        // text in each language have to match its own branch.
        return isEnglish_ ? text(kHomeRun, MakeNumUnit(info.inning), pitcher, info.run, info.out)
                          : text(kHomeRun, info.no, info.inning, info.run, pitcher);
    };
    // The line break in the separator starts each batter on a line of his own.
    return joinedCounted(records, "; \n", [&](const RecordHR& record) {
        int seasonTotal = 0;
        // Each home run carries its own season number, so the highest is the total after the game.
        // Numbers 11 and 12 give "12, " in front of the details in English; other languages write
        // the number with each home run instead. Without details it stays 0.
        for (const InfoHR& info : record.infos) seasonTotal = std::max(seasonTotal, info.no);
        const std::string lead = isEnglish_ ? fmt::format("{}, ", seasonTotal) : "";
        return withDetails(ownName(record.batPlayerId), record.cnt,
                           lead + joined(record.infos, record.cnt, "; ", homeRun));
    });
}

// Steals and failed attempts have the same record type, and `outcome` only picks the sentence. The
// runner is from this club, the pitcher and the catcher from the opponent. Languages other than
// English get the inning alone.
std::string BoxScoreRecordController::getRecordSBCS(const std::vector<RecordSBCS>& records, Steal outcome) const {
    const TextId sentence = outcome == Steal::Safe ? kStolenBase : kCaughtStealing;
    const auto attempt = [&](const InfoSBCS& info) {
        if (!isEnglish_) return text(sentence, info.inning);
        return text(sentence, info.no, MakeNumUnit(info.inning), MakeNumUnit(info.startBases),
                    opponentName(info.pitPlayerId), opponentName(info.batCPlayerId));
    };
    return joinedCounted(records, "; ", [&](const RecordSBCS& record) {
        return withDetails(ownName(record.runPlayerId), record.cnt, joined(record.infos, record.cnt, ", ", attempt));
    });
}

// Here the record belongs to this club's pitcher and the batters he hit are the opponent's. The
// batters come first, as in "A, B 2", and the phrase with the pitcher's name follows.
std::string BoxScoreRecordController::getRecordHBP(const std::vector<RecordHBP>& records) const {
    const auto batter = [&](const InfoHBP& info) { return withCount(opponentName(info.batPlayerId), info.cnt); };
    return joined(records, "; ", [&](const RecordHBP& record) {
        return joined(record.infos, ", ", batter) + text(kHitBy, ownName(record.pitPlayerId));
    });
}

std::string BoxScoreRecordController::getRecordGOutFOut(const std::vector<RecordGOutFOut>& records) const {
    // Entries without a valid player id are dropped, as there is no name to look up for them.
    const auto hasPitcher = [](const RecordGOutFOut& record) { return record.pitPlayerId > 0; };
    return joined(records | std::views::filter(hasPitcher), std::ssize(records), "; ", [&](const auto& record) {
        // Seven ground outs and four fly outs read "Name 7-4".
        return fmt::format("{} {}-{}", ownName(record.pitPlayerId), record.grOut, record.flOut);
    });
}

// No record gives an empty line, so the page leaves the note out. A team count of 2 out of 8 gives
// "2-8", and with one batter at 1 out of 3 it becomes "2-8 (Name 1-3)".
std::string BoxScoreRecordController::getRecordTeamRISP(const std::optional<RecordTeamRISP>& record) const {
    if (!record) return {};
    const std::string total = fmt::format("{}-{}", record->cnt, record->totalCnt);
    const auto batter = [&](const InfoTeamRISP& info) {
        return fmt::format("{} {}-{}", ownName(info.batPlayerId), info.cnt, info.totalCnt);
    };
    return record->infos.empty() ? total : fmt::format("{} ({})", total, joined(record->infos, ", ", batter));
}

// Tests the same six counts that the batting table shows as game columns. A pitcher for whom they
// are all zero adds nothing to the totals, so leaving out his row doesn't change them.
bool checkBoxScoreBattingRecordForPitcher(const PlayerRecords& line) {
    return line.batAb || line.batR || line.batHit || line.batRbi || line.batBb || line.batSo;
}

}  // namespace pennant
