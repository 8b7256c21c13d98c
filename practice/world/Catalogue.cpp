/*
 * Creates the world's fixed data once, in the constructor: clubs and name lists from the embedded
 * JSON, then players, skills and items. The players come from one seeded generator, so the same
 * seed and data give the same people; adding, dropping or moving a draw changes those that follow.
 * Later calls just search the vectors and hand out references or pointers into them, which hold as
 * long as the vectors are not changed. A failed look-up throws a Refusal with its own code.
 */
#include "practice/world/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Find.h"
#include "base/Text.h"
#include "practice/frame/Routes.h"

namespace practice {

/// The text of assets/data/clubs.json, which the build embeds.
extern const char* const kClubData;

namespace {

using pennant::Random;

// A player's id is this plus his index in `players`; player() relies on that.
constexpr int kFirstPlayerId = 20400001;
/// Portraits per club that the asset build draws.
constexpr int kFaces = 8;

/// Every club has these players: two for each roster slot, and two spare.
constexpr std::array<const char*, Catalogue::kPlayersPerClub> kSquad = {
    "C",  "B1", "B2", "B3", "SS", "RF", "CF", "LF", "DH", "SP", "SP", "SP", "SP", "SP",
    "RP", "RP", "RP", "RP", "CP", "CF", "C",  "B1", "B2", "B3", "SS", "RF", "CF", "LF",
    "DH", "SP", "SP", "SP", "SP", "SP", "RP", "RP", "RP", "RP", "CP", "SS"};

// A template for three skills, one for each grade. "%s" in the description is where the bonus
// goes.
struct SkillKind {
    const char *code, *title, *description, *category, *position;
};

constexpr SkillKind kSkillKinds[] = {
    {"CONTACT_HITTER", "Contact Hitter", "Contact +%s in every at-bat.", "F", "ALL"},
    {"SLUGGER", "Slugger", "Power +%s with runners on base.", "F", "ALL"},
    {"EAGLE_EYE", "Eagle Eye", "Eye +%s with two strikes.", "F", "ALL"},
    {"BASE_THIEF", "Base Thief", "Speed +%s when stealing a base.", "F", "ALL"},
    {"SOFT_HANDS", "Soft Hands", "Fielding +%s on ground balls.", "F", "IF"},
    {"CANNON_ARM", "Cannon Arm", "Fielding +%s on throws from the outfield.", "F", "OF"},
    {"FIREBALLER", "Fireballer", "Stuff +%s with two strikes.", "P", "ALL"},
    {"PINPOINT", "Pinpoint", "Location +%s against every batter.", "P", "ALL"},
    {"WORKHORSE", "Workhorse", "Stamina +%s from the sixth inning on.", "P", "SP"},
    {"ICE_VEINS", "Ice Veins", "Mentality +%s while protecting a lead.", "P", "ALL"},
};

// Code, name, description and message, in the order in which the constructor unpacks them.
constexpr std::array<const char*, 4> kItemKinds[] = {
    {"BOOST_BATTING", "Batting Practice", "Contact and power +3 for one match.", "The bats are hot!"},
    {"BOOST_PITCHING", "Scouting Report", "Movement and location +3 for one match.", "We know their weak spots!"},
    {"BOOST_FIELDING", "Fielding Drill", "Speed and fielding +3 for one match.", "Nothing gets past us!"},
};

ItemInfo refillItem(const char* code, const char* name, const char* description) {
    return {code, name, description, {}, fmt::format("server/common/images_v2/item/{}.png", code)};
}

// Filled by position, so the order must be that of ClubInfo's fields. The first seven are strings,
// and a swap among them would still compile.
ClubInfo readClub(const JSONNode& json) {
    return {json["code"].asText(), json["city"].asText(),   json["nickname"].asText(),
            json["name"].asText(), json["league"].asText(), json["division"].asText(),
            json["park"].asText(), json["founded"].asInt(), json["titles"].asInt()};
}

/// Neighbouring positions that a fielder can also cover, by kFieldPositions.
std::vector<int> coverOf(const std::string& position) {
    // The numbers index kFieldPositions: a catcher or designated hitter can also play first base.
    // The infield and outfield lists may contain the player's own position, which rate()
    // overwrites.
    if (position == "C" || position == "DH") return {1};
    if (position == "B1") return {3, 7};
    if (position == "B2" || position == "B3" || position == "SS") return {1, 2, 3, 4};
    return {5, 6, 7};
}

// Position and overall must be set before this call.
void rate(PlayerInfo& player, Random& random) {
    constexpr int kHalf = kAbilityCount / 2;
    for (int i = 0; i < kAbilityCount; ++i) {
        // The first six abilities are a fielder's craft, the last six a pitcher's. Craft is drawn
        // around his overall, the rest from a low range.
        const bool isHisCraft = (i >= kHalf) == player.isPitcher();
        player.abilities[i] =
            isHisCraft ? std::min(player.overall + random.between(-9, 9), 99) : random.between(15, 30);
    }
    if (player.isPitcher()) return;
    const int glove = player.abilities[kHalf - 1];
    // Cover comes first, and his own position is written after it, so a shortstop ends with his
    // full glove at SS. "DH" matches no fielding position, which leaves him just the reduced
    // rating at first base.
    for (const int slot : coverOf(player.position)) player.fielding[slot] = glove - random.between(8, 20);
    for (std::size_t slot = 0; slot < kFieldPositions.size(); ++slot) {
        if (player.position == kFieldPositions[slot]) player.fielding[slot] = glove;
    }
}

template <class Info>
const Info& orRefuse(const Info* info, const char* code) {
    if (!info) throw Refusal{code};
    return *info;
}

}  // namespace

std::string PlayerInfo::grade() const {
    return overall >= 85 ? "P" : overall >= 75 ? "G" : overall >= 63 ? "S" : "B";
}

int PlayerInfo::cost() const {
    // Integer division, then the limits: 77 costs 35 / 5 = 7, 45 gives 0 and costs 1, 99 gives 11
    // and costs 10.
    return std::clamp((overall - 42) / 5, 1, 10);
}

Catalogue::Catalogue(uint64_t seed) {
    const JSONNode data = JSONNode::parse(kClubData).value();
    for (const JSONNode& club : data["clubs"]) clubs.push_back(readClub(club));
    for (const JSONNode& club : data["formerClubs"]) formerClubs.push_back(readClub(club));
    // The name lists must be read before addPlayers, which draws from both.
    givenNames_ = pennant::stringsOf(data["givenNames"]);
    familyNames_ = pennant::stringsOf(data["familyNames"]);

    // One generator serves all clubs in turn, and ids run on: the second club starts at 20400001 +
    // 40 = 20400041. Inserting a club therefore moves the ids of those after it.
    Random random(seed);
    for (const ClubInfo& club : clubs) addPlayers(club, random);
    for (const ClubInfo& club : formerClubs) addPlayers(club, random);

    for (const SkillKind& kind : kSkillKinds) {
        for (int grade = 1; grade <= 3; ++grade) {
            const std::string code = fmt::format("{}_{}", kind.code, grade);
            // Repeating "I" makes a Roman numeral just up to 3. Grade 3 of SLUGGER is "SLUGGER_3",
            // "Slugger III", with a bonus of 6.
            skills.push_back({code, fmt::format("{} {}", kind.title, std::string(grade, 'I')),
                              pennant::fillText(kind.description, 2 * grade), grade, kind.category, kind.position,
                              fmt::format("server/common/images_v2/skill/{}.png", code)});
        }
    }
    for (const auto& [code, name, description, message] : kItemKinds) {
        items.push_back({code, name, description, message, fmt::format("server/common/images_v2/item/{}.png", code)});
    }
}

void Catalogue::addPlayers(const ClubInfo& club, Random& random) {
    // A shuffled copy dealt out in order keeps an entry from being used twice in a club. The list
    // needs at least kPlayersPerClub names, as the index is not checked.
    std::vector<std::string> families = familyNames_;
    random.shuffle(families);
    for (int i = 0; i < kPlayersPerClub; ++i) {
        // The first half of kSquad gets the higher range of overalls.
        const bool isRegular = i < kPlayersPerClub / 2;
        const std::string& given = random.pick(givenNames_);
        PlayerInfo player{.id = kFirstPlayerId + static_cast<int>(players.size()),
                          .fullName = given + " " + families[i],
                          .name = fmt::format("{}. {}", given.front(), families[i]),
                          .teamCode = club.code,
                          .position = kSquad[i],
                          .overall = isRegular ? random.between(64, 78) + random.below(14) : random.between(48, 68)};
        player.potential = std::min(player.overall + random.between(3, 12), 99);
        rate(player, random);
        player.throwsLeft = random.chance(0.25);
        // A left-handed thrower also bats left, and the short circuit then skips the second draw.
        player.batsLeft = player.throwsLeft || random.chance(0.15);
        player.growthTime = random.between(2, 5);
        player.goldenTime = random.between(3, 6);
        // Set just for clubs without a division; elsewhere 0 means no peak year.
        player.peakYear = club.division.empty() ? random.between(1968, 1995) : 0;
        player.photo = fmt::format("photos/{}_{}.png", club.code, random.below(kFaces));
        players.push_back(std::move(player));
    }
}

const ClubInfo& Catalogue::club(const std::string& code) const {
    const ClubInfo* current = pennant::findBy(clubs, code, &ClubInfo::code);
    return orRefuse(current ? current : pennant::findBy(formerClubs, code, &ClubInfo::code), "NOT_EXIST_TEAM");
}

const PlayerInfo& Catalogue::player(int id) const {
    // An id below the first one turns negative and wraps to a huge index, so one comparison
    // catches both ends. The 64-bit subtraction cannot overflow.
    const std::size_t index = int64_t{id} - kFirstPlayerId;
    return orRefuse(index < players.size() ? &players[index] : nullptr, "NOT_EXIST_PLAYER");
}

const SkillInfo& Catalogue::skill(const std::string& code) const {
    return orRefuse(pennant::findBy(skills, code, &SkillInfo::code), "NOT_EXIST_SKILL");
}

const ItemInfo& Catalogue::item(const std::string& code) const {
    // Kept apart from `items`, so code that walks that list sees just the boosts. Being static,
    // they outlive the call, and a reference to one stays good.
    static const std::vector<ItemInfo> refills = {refillItem("ENERGY_5", "Energy Drink", "Restores 5 energy."),
                                                  refillItem("ENERGY_FULL", "Energy Crate", "Restores all energy."),
                                                  refillItem("TICKET_1", "Ladder Ticket", "Restores 1 ticket."),
                                                  refillItem("TICKET_FULL", "Ticket Book", "Restores all tickets.")};
    if (const ItemInfo* refill = pennant::findBy(refills, code, &ItemInfo::code)) return *refill;
    return orRefuse(pennant::findBy(items, code, &ItemInfo::code), "NOT_EXIST_ITEM");
}

// The pointers lead into `players`, in order of id; no match gives an empty vector.
std::vector<const PlayerInfo*> Catalogue::playersWhere(const std::function<bool(const PlayerInfo&)>& wanted) const {
    std::vector<const PlayerInfo*> found;
    for (const PlayerInfo& player : players) {
        if (wanted(player)) found.push_back(&player);
    }
    return found;
}

std::string Catalogue::personName(Random& random) const {
    // Drawing in a statement of its own fixes the order of the two draws; within one sum it would
    // be unspecified.
    const std::string& given = random.pick(givenNames_);
    return given + " " + random.pick(familyNames_);
}

}  // namespace practice
