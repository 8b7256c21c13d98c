/*
 * Reads the leaders from the server's answer into four batting and four pitching categories, with
 * entries sorted by rank.
 */
#include "screens/league/TopRanks.h"

#include "model/Reading.h"

namespace pennant {
namespace {

// The position of a key is the index of its category, so batting index 1 is "HR". Reordering the
// keys changes what an index means to callers.
TopRanks::Categories readCategories(const JSONNode& answer, const std::array<const char*, 4>& keys) {
    TopRanks::Categories categories;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const RankType& entry : listOf<RankType>(answer["topRanks"][keys[i]])) {
            // If a rank comes twice, the later entry replaces the earlier one.
            categories[i].byRank.insert_or_assign(entry.rank, entry);
        }
        categories[i].myPlayer = optionalIfFilled<RankType>(answer["myPlayerRank"][keys[i]]);
    }
    return categories;
}

}  // namespace

RankType::RankType(const JSONNode& json)
    : rank(json["rank"].asInt()),
      player(optionalIfFilled<SimplePlayer>(json["player"])),
      teamPlayer(sharedIfFilled<TeamPlayer>(json["teamPlayer"])),
      myPlayer(json["myPlayer"].asBool()),
      teamCode(json["teamCode"].asText()),
      teamName(json["teamName"].asText()),
      statStr(json["statStr"].asText()) {}

const RankType* RankCategory::leader() const {
    // The result points into byRank and is valid only as long as that entry exists.
    const auto first = byRank.find(1);
    return first == byRank.end() ? nullptr : &first->second;
}

TopRanks::TopRanks(const JSONNode& answer)
    : batting(readCategories(answer, {"AVG", "HR", "RBI", "SB"})),
      pitching(readCategories(answer, {"W", "ERA", "K", "S"})) {}

}  // namespace pennant
