/*
 * Turns point records into the values, scale and captions of a bar graph. `showPointGraph` hands
 * over the label function before the data and the start; the captions are made when the graph
 * calls that function, as they are placed by the positions of the bars.
 */
#include "screens/live/cards/PointGraph.h"

#include <algorithm>

#include "services/LanguageController.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "stage/FontNames.h"
#include "stage/Label.h"
#include "widget/QorBarGraph.h"

namespace pennant {
namespace {

constexpr TextId kDayOfMonth = liveText(999, 37);

/// English counts the days under the bars as ordinals; the other languages write a date.
std::string dayCaption(const MyRecordInfo& record) {
    // Day 0 stands for a record without a date. It keeps the record's own label in every language,
    // and so does day 1.
    const int day = record.dateId > 0 ? SimpleDate::getDayByDateId(record.dateId) : 0;
    return day <= 1 || LanguageController::isEnglish() ? record.dayLabel() : text(kDayOfMonth, day);
}

void labelBars(QorBarGraph& graph, const std::vector<MyRecordInfo>& records, BarLabels labels) {
    // Old captions go first, so that a repeated call does not stack new ones on them.
    graph.removeAllChildren();
    if (labels == BarLabels::None) return;
    const bool above = labels == BarLabels::DayAbove;
    for (int bar = 0; const MyRecordInfo& record : records) {
        const std::string caption = (above ? "" : pointsText(record.value) + "\n") + dayCaption(record);
        auto* label = make<Label>(caption, kBoldFont, above ? 12.f : 14.f);
        label->setAlignment(HAlign::Center);
        // The anchor is the top edge, so a caption hangs down from its position.
        label->setAnchor({0.5f, 1});
        label->setPosition(graph.GetBarPosition(bar++).x + graph.barWidth() / 2,
                           above ? static_cast<float>(graph.graphHeight) - 5 : 1);
        graph.addChild(label);
    }
}

}  // namespace

void showPointGraph(QorBarGraph& graph, const std::vector<MyRecordInfo>& records, int headroom, BarLabels labels) {
    std::vector<int> values;
    int lowest = 0;
    int highest = 0;
    for (const MyRecordInfo& record : records) {
        // A record without points draws as 0. The clamp needs `kNoPoints` to be negative, as it
        // serves as the lower bound and its negation as the upper.
        values.push_back(record.value == kNoPoints ? 0 : std::clamp(record.value, kNoPoints, -kNoPoints));
        lowest = std::min(lowest, values.back());
        highest = std::max(highest, values.back());
    }
    graph.SetBarLabelFun({&graph, [records, labels](QorBarGraph* bars) { labelBars(*bars, records, labels); }});
    // Both extremes start at 0, so zero is on the scale: values 30 and 50 with a headroom of 10
    // give a scale from 60 down to -10.
    graph.SetDefaultData(highest + headroom, lowest - headroom, std::move(values));
    graph.Start();
}

}  // namespace pennant
