/*
 * Builds the manager records from JSON. `MyManager` reads the club's own figures and nests a
 * `ManagerCandidate` for the person, so both hired and offered managers are read by the same
 * constructor.
 */
#include "player/Manager.h"

#include "model/ImagePath.h"
#include "model/Reading.h"

namespace pennant {

ManagerCandidate::ManagerCandidate(const JSONNode& json)
    : managerId(json["managerId"].asInt()),
      name(json["name"].asText()),
      managerGrade(json["managerGrade"].asInt()),
      payments{json["payment"].asInt(), json["payment2"].asInt(), json["payment3"].asInt()},
      buffs{nullableText(json["buf1"]), nullableText(json["buf2"]), nullableText(json["buf3"])},
      portrait(findDownloadedFile(json["imgPath1"].asText()).value_or(kDefaultManagerPortrait)) {
    for (const char* key : {"bonus1", "bonus2", "bonus3"}) {
        // Missing codes are skipped and the rest close up: with `bonus1` and `bonus3` alone the
        // list has two entries.
        if (json[key].hasValue()) bonuses.push_back(json[key].asText());
    }
}

MyManager::MyManager(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      contractServiceTime(json["contractServiceTime"].asInt()),
      contractCnt(json["contractCnt"].asInt()),
      playSeason(json["playSeason"].asInt()),
      totalPlaySeason(json["totalPlaySeason"].asInt()),
      winCnt(json["winCnt"].asInt()),
      loseCnt(json["loseCnt"].asInt()),
      winPercent(json["winPercent"].asInt()),
      csWin(json["csWin"].asInt()),
      wsWin(json["wsWin"].asInt()),
      ladderWinCnt(json["ladderWinCnt"].asInt()),
      ladderLoseCnt(json["ladderLoseCnt"].asInt()),
      ladderWinPercent(json["ladderWinPercent"].asInt()),
      manager(sharedIfFilled<ManagerCandidate>(json["manager"])) {}

}  // namespace pennant
