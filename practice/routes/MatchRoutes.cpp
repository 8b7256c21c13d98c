#include "practice/world/MatchDay.h"

namespace practice {

void addMatchRoutes(Routes& routes) {
    for (const char* name : {"win", "lose", "extra-innings", "walk-off", "growth", "no-growth"}) routes.variant(name);
}

}  // namespace practice
