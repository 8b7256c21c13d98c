#pragma once

#include "practice/world/World.h"

/// The objects that the answers of several features carry.
namespace practice {

/// The ability's own key: "con", "fldBat".
std::string abilityKey(int ability);

JSONNode playerJson(const PlayerInfo& player);
/// The short form of leader boards and line-ups; also all that a match's player needs but "pos".
JSONNode simplePlayerJson(const PlayerInfo& player, int overall);
JSONNode teamPlayerJson(const World& world, const Club& club, const OwnedPlayer& owned);
JSONNode skillJson(const SkillInfo& skill);
JSONNode itemJson(const ItemInfo& item);

/// "team": gauges, money, level. Most answers carry the user's.
JSONNode teamJson(const World& world, const Club& club);
/// An answer with the user's "team" and these members. The club is read last, so the members may change it.
JSONNode withTeam(World& world, JSONNode members = object());
/// Id, name, code, league, division, country, level and overall.
JSONNode clubSummaryJson(const World& world, const Club& club);
/// What a level gives: "lvInfo".
JSONNode levelJson(int level);

/// "teamSkills".
JSONNode teamSkillsJson(const World& world, const Club& club);
/// "fchisePlayers" in the short form: ids and stars.
JSONNode franchiseStarsJson(const Club& club);
/// The player box with the counts and limits.
JSONNode playerBoxJson(const World& world, const Club& club);
/// The whole roster answer but "team": line-up, orders, players, records, skills and the box.
JSONNode rosterJson(const World& world, const Club& club);

}  // namespace practice
