#pragma once

#include <array>
#include <string>

#include "model/LiveTeamController.h"
#include "screens/live/model/LivePlayerSet.h"
#include "widget/View.h"

/// The back of a Live card; the larger the card, the more it tells.
namespace pennant::BackPlayerCardController {

struct SeasonFigure {
    const char* name;
    std::string value;
};

/// The six figures of a pitcher's or a batter's season.
std::array<SeasonFigure, 6> seasonLine(const std::string& position, const SeasonStats& season);

void setBackPlayerCard(View back, const LivePlayerSet& set, LiveCardType type);

}  // namespace pennant::BackPlayerCardController
