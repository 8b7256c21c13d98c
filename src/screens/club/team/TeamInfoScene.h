/*
 * Declares a scene that binds its views and then fills them from one answer.
 */
#pragma once

#include <string>

#include "shell/CommonScene.h"

namespace pennant {

// Forward declarations are enough here, because the models appear only as reference parameters.
struct MyTeam;
struct TeamInfo;
struct TeamRecord;

/// A club's profile: who it is, where it stands, and its lifetime record.
class TeamInfoScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void setMyTeamInfo(const MyTeam& team);
    void setNowRecordInfo(const TeamInfo& info);
    void setTotalRecordTeamInfo(const TeamRecord& record);
    void setCountry(const std::string& country);
    void setGreeting(const std::string& greeting);

    // The greeting on show, from which the popup starts. Change it through setGreeting, which
    // keeps the label in step.
    std::string greeting_;
    View level_, logo_, name_, greetingLabel_, greetingButton_, founded_, flag_, country_;
    View overall_, bestOverall_, league_, ladder_;
    View leagueRecord_, ladderRecord_, divisionTitles_, championships_;
};

}  // namespace pennant
