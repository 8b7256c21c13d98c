/*
 * Lists the club's skills with the prices of combining them, and combines two skills into one.
 * Both use the same price function, so the price listed is the one charged.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kTopGrade = 3;
constexpr int kApPerGrade = 250;

int combinePrice(int grade, int otherGrade) {
    return kApPerGrade * (grade + otherGrade);
}

JSONNode skills(World& world, const Request&) {
    JSONNode prices = object();
    // Only pairs with the lower grade first are listed, from "11" to "33". The pair "13" costs 250
    // * (1 + 3) = 1000 AP.
    for (int low = 1; low <= kTopGrade; ++low) {
        for (int high = low; high <= kTopGrade; ++high)
            prices.set(fmt::format("{}{}", low, high), combinePrice(low, high));
    }
    return withTeam(world,
                    object({{"teamSkills", teamSkillsJson(world, world.club())},
                            {"combinePrice",
                             object({{"ap", combinePrice(1, 1)}, {"cash", 0}, {"apUse", true}, {"cashUse", false}})},
                            {"combinePrices", prices}}));
}

/// Two of a grade make one of the next; otherwise the new skill has the better one's grade.
JSONNode combine(World& world, const Request& request) {
    Club& club = world.club();
    const SkillInfo& first = world.catalogue.skill(request.text("skillCode1"));
    const SkillInfo& second = world.catalogue.skill(request.text("skillCode2"));
    auto left = club.skills;
    // Counting down in a copy also covers the same skill given twice: with one in stock the second
    // step reaches -1 and refuses, and the club's own count is untouched.
    if (--left[first.code] < 0 || --left[second.code] < 0) throw Refusal{"NOT_EXIST_SKILL"};
    club.pay("AP", combinePrice(first.grade, second.grade));

    // Grades 1 and 1 give 2, 1 and 3 give 3, and 3 and 3 stay at 3 because of the cap.
    const int grade = std::min(std::max(first.grade, second.grade) + (first.grade == second.grade), kTopGrade);
    std::vector<SkillInfo> candidates = world.catalogue.skills;
    std::erase_if(candidates, [&](const SkillInfo& skill) { return skill.grade != grade; });
    const SkillInfo result = world.draw().pick(candidates);
    ++left[result.code];
    club.skills = left;
    world.tally("skill.combined");
    return withTeam(world, object({{"combineSkill", skillJson(result)}, {"teamSkills", teamSkillsJson(world, club)}}));
}

}  // namespace

void addSkillRoutes(Routes& routes) {
    routes.get("/skill", skills);
    routes.post("/skill/combine", combine);
}

}  // namespace practice
