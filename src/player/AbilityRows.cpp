/*
 * Fills a player's ability rows with figures, a difference from the catalogue, and experience
 * bars. Both `applyPlayerDefaultStats` overloads fetch the rows through `getPlayerStatNode`, which
 * loads the layout on first use, and then hand each row to the same two helpers. A catalogue
 * player gets plain figures and empty bars; a club's player also gets differences, progress and
 * blinking.
 */
#include <fmt/format.h>

#include <algorithm>

#include "layouts/player/abilities.h"
#include "player/PlayerController.h"
#include "services/CCBFileController.h"
#include "stage/Actions.h"
#include "stage/Opacity.h"
#include "widget/QorCompositeLabel.h"

namespace pennant::PlayerController {
namespace {

constexpr const char* kFielderLayout = "server/ccbi/playerProfile/playerProfile/ProfileStatProgressFielder.ccbi";
constexpr const char* kPitcherLayout = "server/ccbi/playerProfile/playerProfile/ProfileStatProgressPitcher.ccbi";

namespace Row = layouts::AbilityRow;

constexpr int kRestingOpacity = 225;
constexpr float kBlinkFadeSeconds = 0.3f;
constexpr float kBlinkPauseSeconds = 0.5f;

void setBlinking(View node, bool blinks) {
    // Stopping the old actions first keeps a refilled row from running two endless blinks at once,
    // and setting the opacity clears whatever value a fade had reached. One blink cycle takes 0.3
    // + 0.3 + 0.5 = 1.1 seconds.
    node.stopAllActions().setOpacity(blinks ? kOpaque : kRestingOpacity);
    if (blinks) {
        node.runAction(actions::forever(actions::sequence(actions::fadeTo(kBlinkFadeSeconds, 0),
                                                          actions::fadeTo(kBlinkFadeSeconds, kOpaque),
                                                          actions::delay(kBlinkPauseSeconds))));
    }
}

}  // namespace

View getPlayerStatNode(View abilityRows, const std::string& category) {
    const View shown = abilityRows.child(0).select(category);
    if (!shown) return {};
    // Rows loaded earlier are reused, so filling the same view again does not stack a second
    // layout on it.
    if (shown.childCount() > 0) return shown.at(0);
    // Any category other than "FIELDER" that the switch can show gets the pitcher rows.
    const char* layout = category == "FIELDER" ? kFielderLayout : kPitcherLayout;
    return shown.add(CCBFileController::GetInstance()->loadPath(layout, nullptr, shown.size()));
}

void applyPlayerDefaultStats(View abilityRows, const Player& player) {
    const View rows = getPlayerStatNode(abilityRows, player.playerCategory);
    for (int index = 0; const Ability ability : abilityRowsOf(player)) {
        // Rows are found by position, so the layout must number them from 0 in the order of
        // `abilityRowsOf`.
        const View row = rows.child(index++);
        applyPlayerStatValue(row, player.catalogueAbilities[ability], 0, 0, false);
        // 0 points out of 1 draws empty bars and "0%".
        applyPlayerDefaultStatsProgress(row, 0, 0, 1, false);
    }
}

void applyPlayerDefaultStats(View abilityRows, const TeamPlayer& player) {
    const View rows = getPlayerStatNode(abilityRows, player.playerCategory);
    for (int index = 0; const Ability ability : abilityRowsOf(player)) {
        const View row = rows.child(index++);
        const int base = player.catalogueAbilities[ability];
        applyPlayerDefaultStatsProgress(row, player.exp[ability], player.prevExp[ability], player.maxExp[ability],
                                        getIsMaxLevelStat(player.training[ability], player.potentials[ability], base));
        applyPlayerStatValue(row, player.abilities[ability], base, player.upCnt[ability], true);
    }
}

void applyPlayerStatValue(View row, int value, int base, int upCnt, bool showDiff) {
    const View figure = row.label(Row::kFigures, Row::kValue);
    const View difference = row.label(Row::kFigures, Row::kDifference, 0);

    // The catalogue's rows have nothing to compare.
    difference.setVisible(showDiff).setText(fmt::format("({:+})", std::int64_t{value} - base));
    setStatLabelColor(figure.setNumber(value), value);
    // A row whose ability went up blinks its name and figures; the others rest a little dimmed.
    if (showDiff && row.find(Row::kName)) {
        for (const View& part : {row.child(Row::kName), figure, difference}) setBlinking(part, upCnt > 0);
    }
    // Comes last, once the text, colour and opacity of the figures are set.
    if (auto* figures = row.child(Row::kFigures).as<QorCompositeLabel>()) figures->repaint();
}

void applyPlayerDefaultStatsProgress(View row, int exp, int prevExp, int maxExp, bool isMax) {
    // A maximum of 0 or less yields 0 instead of a division by zero. The cast keeps the fraction,
    // which integer division would drop.
    const auto share = [maxExp](int points) { return maxExp > 0 ? static_cast<float>(points) / maxExp : 0.f; };
    const View bars = row.child(Row::kBars);
    bars.child(Row::kMaxMark).setVisible(isMax);
    // The bar is held between 0 and 1 but the percentage below is not: 150 of 120 points shows a
    // full bar and "125%".
    bars.child(Row::kExpBar).setVisible(!isMax).setScaleX(std::clamp(share(exp), 0.f, 1.f));
    bars.child(Row::kPrevExpBar).setVisible(!isMax).setScaleX(std::clamp(share(prevExp), 0.f, 1.f));
    const std::string percent = isMax ? "MAX" : fmt::format("{:.0f}%", share(exp) * 100);
    for (const Row::Tags tag : {Row::kPercentShadow, Row::kPercent}) row.label(tag).setText(percent);
}

}  // namespace pennant::PlayerController
