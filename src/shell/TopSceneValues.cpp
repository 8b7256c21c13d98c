// How the top bar shows its values: counters, refill gauges and tooltips.

#include <fmt/format.h>

#include <algorithm>

#include "base/Find.h"
#include "base/Json.h"
#include "base/TimeUnits.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/Presenters.h"
#include "shell/RefillGauge.h"
#include "shell/TopScene.h"
#include "stage/Actions.h"
#include "stage/Opacity.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

using enum TopSceneType;

constexpr TextId kDays{827};
constexpr TextId kExpOfMax{2411};
constexpr SoundId kApGained{3};
constexpr SoundId kCashGained{4};

/// The tooltip's texts and cases for one of the two gauges.
struct ToolTipWording {
    TextId nextPoint;
    TextId extension;
    // Both gauges share one tooltip node, and these are its cases for one or two lines of text: 1
    // and 2 for energy, 3 and 4 for tickets.
    int oneLine;
    int twoLines;
};
constexpr ToolTipWording kEnergyWording{TextId{839}, TextId{840}, 1, 2};
constexpr ToolTipWording kTicketWording{TextId{841}, TextId{842}, 3, 4};

constexpr float kToolTipSeconds = 1.5f;
constexpr float kToolTipFadeSeconds = 1;

std::int64_t now() {
    return GameContext::getInstance()->time;
}

// Returns a reference, so callers both read and overwrite the club's figure. `MaxTicket` leaves
// the switch for the last line, which gives every path a return.
int& valueOf(MyTeam& team, TopSceneType type) {
    switch (type) {
        case Level: return team.lv;
        case Exp: return team.exp;
        case Ap: return team.ap;
        case Cash: return team.cash;
        case Energy: return team.energy;
        case MaxEnergy: return team.maxEnergy;
        case Ticket: return team.ticket;
        case MaxTicket: break;
    }
    return team.maxTicketCnt;
}

RefillGauge gaugeOf(MyTeam& team, TopSceneType type) {
    // Any type but `Energy` is taken for the tickets, so pass one of those two.
    return type == Energy ? RefillGauge::energyOf(team) : RefillGauge::ticketsOf(team);
}

std::string extensionLeft(std::int64_t ms) {
    // Whole days only, rounded down: 50 hours left reads as 2 days, and anything under a day is
    // shown as a time.
    const std::int64_t days = ms / kMsPerDay;
    if (days == 0) return SimpleTime::getRemainTimeStr(ms);
    return std::to_string(days) + (LanguageController::getLanguageForCCBFile() == 0 ? "d" : text(kDays));
}

void fillToolTip(View toolTip, const RefillGauge& gauge, const ToolTipWording& wording) {
    std::vector<std::string> lines;
    if (!gauge.isFull()) {
        // Never below zero, should the point already be due. Minutes do not roll over into hours:
        // 125 seconds read "02 : 05" and 3700 read "61 : 40".
        const std::int64_t seconds = std::max<std::int64_t>(0, gauge.secondsToNextPoint(now()));
        lines.push_back(text(wording.nextPoint, fmt::format("{:02} : {:02}", seconds / 60, seconds % 60)));
    }
    if (gauge.isExtended(now())) lines.push_back(text(wording.extension, extensionLeft(gauge.extendTime - now())));
    // With nothing to say, the tooltip keeps its last text.
    if (lines.empty()) return;
    const View shown = toolTip.select(lines.size() == 1 ? wording.oneLine : wording.twoLines);
    for (size_t i = 0; i < lines.size(); ++i) shown.label(i).setText(lines[i]);
}

/// The club's block with each figure that the answer lost or damaged taken from the club shown, so that a damaged
/// answer leaves the bar's figures as they were rather than at 0 until the next refresh.
JSONNode withFiguresKept(JSONNode block, const MyTeam& shown) {
    // The two maxima come from the base fields, not from `maxEnergy` and `maxTicketCnt`, because
    // the new club still goes through `applyExtendContent`.
    const std::pair<const char*, int> figures[] = {
        {"lv", shown.lv},         {"exp", shown.exp},
        {"maxExp", shown.maxExp}, {"ap", shown.ap},
        {"bp", shown.bp},         {"cash", shown.cash},
        {"energy", shown.energy}, {"maxEnergy", shown.baseMaxEnergy},
        {"ticket", shown.ticket}, {"maxTicketCnt", shown.baseMaxTicketCnt},
    };
    for (const auto& [key, value] : figures) {
        if (!block[key].isNumber()) block.set(key, value);
    }
    return block;
}

}  // namespace

bool TopScene::UpdateAllData(const JSONNode& answer, bool animate) {
    // The overall is taken even when the answer has no club and the result is false.
    getTeamOverall(answer);
    const JSONNode block = answer["team"];
    if (!block.isObject() || block.empty()) return false;
    UpdateAllData(std::make_shared<MyTeam>(withFiguresKept(block, *team_)), animate);
    return true;
}

void TopScene::UpdateAllData(std::shared_ptr<MyTeam> team, bool animate) {
    if (!team) return;
    // The first club is never counted to, as there are no nodes yet. This must be read before
    // `adopt`, which sets `built_`.
    animate = animate && built_;
    // A copy, since `adopt` replaces the club and the old figures are the starting points of the
    // counts.
    MyTeam before = *team_;
    adopt(std::move(team));
    applyExtendContent();
    for (Counter& counter : counters_) {
        // A count that is still running would end on the previous answer's value.
        counter.active = false;
        if (!animate) continue;
        // Puts the old figure back into the new club and keeps the new one as the target. With 100
        // cash shown and 150 in the answer, the club holds 100 again and counts to 150.
        // `GameContext` shares this club, so it sees the figures on the way as well.
        const int target = std::exchange(valueOf(*team_, counter.type), valueOf(before, counter.type));
        SetTopSceneData(target, counter.type);
    }
    UpdateData();
}

int TopScene::getTeamOverall(const JSONNode& answer) {
    // Takes "overall" first, then "teamOverall", then the value already known.
    overall_ = answer["overall"].asInt(answer["teamOverall"].asInt(overall_));
    showOverall(overallNode_, overall_);
    return overall_;
}

void TopScene::UpdateData() {
    if (!built_) return;
    TeamController::setTeamCodeSprite(logo_, team_->teamCode, TeamLogoType::XS);
    teamName_.setText(team_->teamName);
    showOverall(overallNode_, overall_);
    for (const TopSceneType type : {Level, Exp, Ap, Cash, Energy, Ticket}) showValue(type);
}

void TopScene::showValue(TopSceneType type) {
    switch (type) {
        case Level: level_.setNumber(team_->lv); break;
        case Exp: showExp(0); break;
        case Ap: apLabel_.setText(QorUtils::MakeComma(team_->ap)); break;
        case Cash: cashLabel_.setText(QorUtils::MakeComma(team_->cash)); break;
        case Energy:
        case MaxEnergy: applyProgress(Energy); break;
        case Ticket:
        case MaxTicket: applyProgress(Ticket); break;
    }
}

void TopScene::showExp(float fillSeconds) {
    expToolTip_.label(0).setText(text(kExpOfMax, team_->exp, team_->maxExp));
    // A maximum of 0 gives an empty bar instead of a division by zero. The bar takes percent: 30
    // of 120 is 25.
    const float fraction = team_->maxExp > 0 ? static_cast<float>(team_->exp) / static_cast<float>(team_->maxExp) : 0;
    expBar_.setProgress(std::clamp(fraction, 0.f, 1.f) * 100, fillSeconds);
}

// Null for the level and the maxima, which `SetTopSceneData` then sets at once.
TopScene::Counter* TopScene::counterOf(TopSceneType type) {
    return findBy(counters_, type, &Counter::type);
}

void TopScene::SetTopSceneData(int value, TopSceneType type, bool add, float duration) {
    int& current = valueOf(*team_, type);
    Counter* counter = counterOf(type);
    if (!counter) {
        // `add` has no effect here: the value replaces the old one.
        current = value;
        return showValue(type);
    }
    // Adding to a running count builds on where that one ends, so that none of it is lost.
    const int target = add ? (counter->active ? counter->target : current) + value : value;
    // A gauge does not count to a target below zero: with 3 energy, adding -5 gives -2, no count
    // starts and the 3 stays. Cash and the others may have such a target, and `advance` shows it
    // as 0.
    const bool isGauge = type == Energy || type == Ticket;
    *counter = {type, 0, duration, current, target, target != current && (target >= 0 || !isGauge)};
    if (!counter->active) return;

    if (isGauge) {
        // The refill's countdown starts when the gauge stops being full.
        if (RefillGauge gauge = gaugeOf(*team_, type); gauge.isFull()) gauge.refillTime = now();
        aniStart(type, false);
    } else if (type != Exp && target > current) {
        aniStart(type, true);
    }
}

void TopScene::aniStart(TopSceneType type, bool sound, float speed) {
    const PlayOptions options{.speed = speed};
    switch (type) {
        // The level's timeline belongs to the whole bar, so it goes through the other overload,
        // which also makes the bar visible.
        case Level: aniStart("lv_up", speed); break;
        case Ap: apNode_.playWith("ap", options); break;
        case Cash: cashNode_.playWith("cash", options); break;
        case Energy: energy_.node.playWith("energy", options); break;
        case Ticket: tickets_.node.playWith("ticket", options); break;
        default: break;
    }
    if (sound && (type == Ap || type == Cash)) playSound(type == Ap ? kApGained : kCashGained);
}

void TopScene::applyExtendContent() {
    gaugeOf(*team_, Energy).applyExtension(now(), GameContext::getInstance()->energyExtensionBonus);
    gaugeOf(*team_, Ticket).applyExtension(now(), GameContext::getInstance()->ticketExtensionBonus);
}

// Runs each frame once the bar has entered. The extension comes first, so that the gauges work
// with the current maximum. The counters move before `levelUps_` is told whether experience is
// still counting, so the end of a count is noticed in the same frame.
void TopScene::update(float dt) {
    applyExtendContent();
    for (Counter& counter : counters_) {
        if (counter.active) advance(counter, dt);
    }
    for (const TopSceneType type : {Energy, Ticket}) {
        // No refill during a count, because `advance` would overwrite the value with its own next
        // step.
        if (!counterOf(type)->active) gaugeOf(*team_, type).refill(now());
        applyProgress(type);
    }
    levelUps_.update(counterOf(Exp)->active);
}

void TopScene::advance(Counter& counter, float dt) {
    counter.elapsed += dt;
    // A duration of 0 ends on the first step. The last step uses a fraction of exactly 1, so the
    // count lands on its target whatever the frame times were.
    counter.active = counter.elapsed < counter.duration;
    const double fraction = counter.active ? counter.elapsed / counter.duration : 1;
    // Worked out in double, so that the difference between two large ints cannot overflow. From
    // 100 to 150 over 0.5 seconds, 0.25 seconds in shows 125.
    const double shown = counter.start + (static_cast<double>(counter.target) - counter.start) * fraction;
    valueOf(*team_, counter.type) = std::max(0, static_cast<int>(shown));
    showValue(counter.type);
}

void TopScene::applyProgress(TopSceneType type) {
    const RefillGauge gauge = gaugeOf(*team_, type);
    GaugeNodes& nodes = type == Energy ? energy_ : tickets_;
    // As every frame asks: their texts, and the line that they share, are made again only when they change.
    const std::pair figures{gauge.value, gauge.max};
    // `shown` starts empty, so the first call always writes the labels.
    if (std::exchange(nodes.shown, figures) != figures) {
        nodes.value.setNumber(gauge.value);
        nodes.max.setNumber(gauge.max);
    }
    // Set on every call, because the progress depends on the time even while the figures stay the
    // same.
    nodes.progress.setScaleX(gauge.progress(now()));
    // Both gauges come through here, but only the one that opened the tooltip may write to it.
    // This also keeps its countdown running while it is visible.
    if (toolTipOwner_ == type && gaugeToolTip_.isVisible()) {
        fillToolTip(gaugeToolTip_, gauge, type == Energy ? kEnergyWording : kTicketWording);
    }
}

void TopScene::showGaugeToolTip(TopSceneType type) {
    const RefillGauge gauge = gaugeOf(*team_, type);
    // A full gauge without an extension has no line to show, so no tooltip opens.
    if (gauge.isFull() && !gauge.isExtended(now())) return;
    toolTipOwner_ = type;
    showToolTip(gaugeToolTip_);
    // Has to come last: the text is filled in only for the owner of a visible tooltip.
    applyProgress(type);
}

void TopScene::showToolTip(View toolTip) {
    // A second tap may come in the middle of the fade, so the old sequence is stopped and the
    // opacity restored before the 1.5 seconds start again.
    toolTip.stopAllActions().setOpacity(kOpaque).show().runAction(
        actions::sequence(actions::delay(kToolTipSeconds), actions::fadeOut(kToolTipFadeSeconds), actions::hide()));
}

}  // namespace pennant
