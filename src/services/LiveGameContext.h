#pragma once

#include "base/Singleton.h"

namespace pennant {

/// The state of Live mode that no screen owns.
struct LiveGameContext : MySingleton<LiveGameContext> {
    /// The season and the day that the server announced; days are yyyymmdd.
    int liveYear = 0;
    int liveDateId = 0;
    /// The most recent day with counted games.
    int liveRecentDateId = 0;

    /// Sign-in found no club, and the first tutorial notice has not opened yet.
    bool isFirstUser = false;
    int inBoxBadgeCnt = 0;
};

}  // namespace pennant
