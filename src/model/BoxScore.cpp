/*
 * Turns the JSON of a club's box score notes into plain structs. `BoxScoreStats` is the root: its
 * constructor builds the lists, whose records read their own fields and, where they have details,
 * a nested "infos" list. Counts are taken as sent and not checked against the length of "infos".
 */
#include "model/BoxScore.h"

#include "base/Json.h"

namespace pennant {

Info2B3B::Info2B3B(const JSONNode& json) : no(json["no"].asInt()), pitPlayerId(json["pitPlayerId"].asInt()) {}

Record2B3B::Record2B3B(const JSONNode& json)
    : batPlayerId(json["batPlayerId"].asInt()), cnt(json["cnt"].asInt()), infos(listOf<Info2B3B>(json["infos"])) {}

InfoHR::InfoHR(const JSONNode& json)
    : inning(json["inning"].asInt()),
      no(json["no"].asInt()),
      run(json["run"].asInt()),
      out(json["out"].asInt()),
      pitPlayerId(json["pitPlayerId"].asInt()) {}

RecordHR::RecordHR(const JSONNode& json)
    : batPlayerId(json["batPlayerId"].asInt()), cnt(json["cnt"].asInt()), infos(listOf<InfoHR>(json["infos"])) {}

RecordRbi::RecordRbi(const JSONNode& json)
    : batPlayerId(json["batPlayerId"].asInt()), cnt(json["cnt"].asInt()), no(json["no"].asInt()) {}

// Serves lists of batters and of pitchers alike: the id under "batPlayerId" is handed to the read
// of "pitPlayerId" as its argument, and one field takes the outcome.
RecordDefault::RecordDefault(const JSONNode& json)
    : playerId(json["pitPlayerId"].asInt(json["batPlayerId"].asInt())), cnt(json["cnt"].asInt()) {}

InfoSBCS::InfoSBCS(const JSONNode& json)
    : no(json["no"].asInt()),
      inning(json["inning"].asInt()),
      startBases(json["startBases"].asInt()),
      pitPlayerId(json["pitPlayerId"].asInt()),
      batCPlayerId(json["batCPlayerId"].asInt()) {}

RecordSBCS::RecordSBCS(const JSONNode& json)
    : runPlayerId(json["runPlayerId"].asInt()), cnt(json["cnt"].asInt()), infos(listOf<InfoSBCS>(json["infos"])) {}

InfoHBP::InfoHBP(const JSONNode& json) : batPlayerId(json["batPlayerId"].asInt()), cnt(json["cnt"].asInt()) {}

// Has no count of its own; the number of batters hit is the sum of `cnt` over `infos`.
RecordHBP::RecordHBP(const JSONNode& json)
    : pitPlayerId(json["pitPlayerId"].asInt()), infos(listOf<InfoHBP>(json["infos"])) {}

InfoTeamRISP::InfoTeamRISP(const JSONNode& json)
    : batPlayerId(json["batPlayerId"].asInt()), cnt(json["cnt"].asInt()), totalCnt(json["totalCnt"].asInt()) {}

// The club's own totals stand beside "infos", where the same two numbers are given per batter.
RecordTeamRISP::RecordTeamRISP(const JSONNode& json)
    : cnt(json["cnt"].asInt()), totalCnt(json["totalCnt"].asInt()), infos(listOf<InfoTeamRISP>(json["infos"])) {}

RecordGOutFOut::RecordGOutFOut(const JSONNode& json)
    : pitPlayerId(json["pitPlayerId"].asInt()), grOut(json["grOut"].asInt()), flOut(json["flOut"].asInt()) {}

// Several lists share a record type, so only the key tells them apart: doubles and triples are
// both `Record2B3B`, steals and failed steals both `RecordSBCS`. A new note needs its member in
// the header and its key here, in the same order, since members are initialised as they are
// declared.
BoxScoreStats::BoxScoreStats(const JSONNode& json)
    : hit2bs(listOf<Record2B3B>(json["hit2bs"])),
      hit3bs(listOf<Record2B3B>(json["hit3bs"])),
      hrs(listOf<RecordHR>(json["hrs"])),
      rbis(listOf<RecordRbi>(json["rbis"])),
      sfs(listOf<RecordDefault>(json["sfs"])),
      gidps(listOf<RecordDefault>(json["gidps"])),
      out2Rbis(listOf<RecordDefault>(json["out2Rbis"])),
      teamRisp(optionalOf<RecordTeamRISP>(json["teamRisp"])),
      teamLobCnt(json["teamLobCnt"].asInt()),
      bfs(listOf<RecordDefault>(json["bfs"])),
      sbs(listOf<RecordSBCS>(json["sbs"])),
      css(listOf<RecordSBCS>(json["css"])),
      hbps(listOf<RecordHBP>(json["hbps"])),
      gfOuts(listOf<RecordGOutFOut>(json["gfOuts"])) {}

}  // namespace pennant
