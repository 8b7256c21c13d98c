/*
 * Builds the JSON keys of the abilities and reads one number for each into a table indexed by the
 * enum.
 */
#include "model/Ability.h"

#include "base/Json.h"

namespace pennant {

std::string abilityKey(Ability ability, std::string_view prefix) {
    // In the order of the enum, which is the index.
    static constexpr PerAbility<const char*> kKeys{
        {"con", "pow", "eye", "spd", "clu", "fldBat", "mov", "loc", "stu", "men", "sta", "fldPit"}};
    std::string key = std::string(prefix) + kKeys[ability];
    // Raises the first letter behind the prefix: "tr" and "fldBat" make "trFldBat".
    if (!prefix.empty()) key[prefix.size()] += 'A' - 'a';
    return key;
}

Abilities readAbilities(const JSONNode& json, std::string_view prefix) {
    Abilities abilities;
    for (const Ability ability : kAllAbilities) abilities[ability] = json[abilityKey(ability, prefix)].asInt();
    return abilities;
}

}  // namespace pennant
