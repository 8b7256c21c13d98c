#pragma once

#include <string>

#include "widget/View.h"

namespace pennant {

class Bindings;
struct Player;

/// The layout component `<SquadSize>`: how many players the club has and may have.
class SquadSize {
public:
    void declareBindings(Bindings& bind);
    void show(int count, int limit) const;

private:
    View count_, limit_;
};

/// Opens the profile of a player who is on offer in the draft or in a trade.
void showOfferedPlayerProfile(const Player& player);

/// Vibrates as a gold or platinum card appears.
void vibrateForGrade(const std::string& grade);

}  // namespace pennant
