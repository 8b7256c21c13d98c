#pragma once

#include <array>
#include <map>
#include <string_view>

#include "screens/league/LeagueModels.h"

namespace pennant {

/// How a league's card looks as the selection screen opens.
struct LeagueCardLook {
    /// The cases of the card's switch.
    enum class State { Cleared = 1, Playable = 2, Locked = 3 };

    bool operator==(const LeagueCardLook&) const = default;

    State state = State::Locked;
    /// "clear", "trophy" or none.
    std::string_view timeline = {};
    bool enabled = false;
    /// A grade that opens on this visit; it passes through every case of the switch.
    bool isOpening = false;
};

/// Decides which card celebrates its title and which one opens; each does so on the first visit only.
struct SelectLeagueController {
    /// From the highest, which wins among several candidates.
    static constexpr std::array<int, 7> kGrades = {80, 70, 60, 50, 40, 30, 20};

    SelectLeagueController() = default;
    SelectLeagueController(const LeagueGradeList& grades, bool alreadyShown);

    /// Whether the clear card plays "clear", which the opening has to wait for.
    bool celebrates() const { return clearGrade != 0 && looks.at(clearGrade).timeline == "clear"; }

    /// By grade; one that the server leaves out is locked.
    std::map<int, LeagueCardLook> looks;
    /// The grades of the clear card and of the open card; 0 for none.
    int clearGrade = 0;
    int openedGrade = 0;

private:
    LeagueCardLook applyLeagueGrade(const LeagueGrades& grade, bool alreadyShown);
};

}  // namespace pennant
