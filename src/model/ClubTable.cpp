/*
 * Reads the embedded club data once, on first use, and answers lookups from that constant table.
 * Pointers to clubs therefore stay good until the program's static objects are destroyed. Two
 * numberings come from it, both starting at 1: one by place among the current clubs sorted by
 * code, the other by place in the trade list, which includes former clubs. They are not
 * interchangeable.
 */
#include "model/ClubTable.h"

#include <algorithm>
#include <cstdlib>

#include "base/Find.h"
#include "base/Json.h"
#include "base/Text.h"

namespace pennant {

/// The text of assets/data/clubs.json, which the build embeds.
extern const char* const kClubData;

namespace {

struct Table {
    Table() {
        const JSONNode data = JSONNode::parse(kClubData).value();
        clubs = listOf<Club>(data["clubs"]);
        formerClubs = listOf<Club>(data["formerClubs"]);
        // Must come before the trade codes are gathered, as these copy the order of `clubs`. It
        // also fixes the numbers that `getTeamCodeToInt` gives.
        std::ranges::sort(clubs, {}, &Club::code);

        // The AL goes division by division and the NL as one run in code order, each followed by
        // its former clubs. Changing this order renumbers the trade codes.
        for (const char* division : {"WEST", "CENTRAL", "EAST"}) addTradeCodes(clubs, "AL", division);
        addTradeCodes(formerClubs, "AL");
        addTradeCodes(clubs, "NL");
        addTradeCodes(formerClubs, "NL");
    }

    void addTradeCodes(const std::vector<Club>& from, const char* league, const char* division = nullptr) {
        for (const Club& club : from) {
            if (club.league == league && (!division || club.division == division)) tradeCodes.push_back(club.code);
        }
    }

    std::vector<Club> clubs;
    std::vector<Club> formerClubs;
    std::vector<std::string> tradeCodes;
};

const Table& table() {
    static const Table kTable;
    return kTable;
}

}  // namespace

// The colour is text such as "#FF8000": without its "#" it is read as hexadecimal, here 0xFF8000.
// An empty text gives 0.
Club::Club(const JSONNode& json)
    : code(json["code"].asText()),
      name(json["name"].asText()),
      league(json["league"].asText()),
      division(json["division"].asText()),
      color(Color::hex(std::strtoul(replaceAll(json["primary"].asText(), "#", "").c_str(), nullptr, 16))),
      successor(json["successor"].asText()) {}

const std::vector<Club>& allClubs() {
    return table().clubs;
}

const Club* findClub(const std::string& code) {
    return findBy(allClubs(), code, &Club::code);
}

const Club* findClubEver(const std::string& code) {
    // Former clubs are searched first, so a code found in both lists yields the former club.
    const auto former = std::ranges::find(table().formerClubs, code, &Club::code);
    return former == table().formerClubs.end() ? findClub(code) : &*former;
}

namespace TeamController {

int getTeamCodeToInt(const std::string& code) {
    const Club* club = findClub(code);
    // The distance from the start of the sorted list, plus one; -1 for a code that is not a
    // current club.
    return club ? static_cast<int>(club - allClubs().data()) + 1 : -1;
}

std::string getTradeTeamCodeToStr(int index) {
    const std::vector<std::string>& codes = table().tradeCodes;
    return index >= 1 && index <= std::ssize(codes) ? codes[index - 1] : std::string();
}

// Works one way only: a former club's player matches the successor, but a successor's player does
// not match the former club. The test for an empty successor keeps an empty `teamCode` from
// matching a former club that has none.
bool checkTeamSpirit(const std::string& teamCode, const std::string& playerTeamCode) {
    return teamCode == playerTeamCode || std::ranges::any_of(table().formerClubs, [&](const Club& former) {
               return former.code == playerTeamCode && !former.successor.empty() && former.successor == teamCode;
           });
}

// Ends in "2" when the player matches the team and in "1" otherwise; the letters come from the
// player's club, not the team's.
std::string cardLogoName(const std::string& teamCode, const std::string& playerTeamCode) {
    return toLower(playerTeamCode) + (checkTeamSpirit(teamCode, playerTeamCode) ? "2" : "1");
}

}  // namespace TeamController

}  // namespace pennant
