#pragma once

#include "practice/world/World.h"

/// The news room's items, which follow the season.
namespace practice {

struct NewsItem {
    int number = 0;
    std::string creator;
    std::string code = "NEWS";
    std::string headline;
    std::string body;
    /// The item's buttons, link or comparison; empty for none.
    JSONNode data = object();
    /// The player whom it is about; 0 for none.
    int playerId = 0;
    /// By choice, while it waits for one: what the writer says to it.
    std::vector<std::string> reactions;
    /// What any reply earns.
    int ap = 0;
    PRACTICE_SAVED(number, creator, code, headline, body, data, playerId, reactions, ap)

    bool awaitsReply() const { return !reactions.empty(); }
};

/// Today's edition; the next day of the season replaces it.
struct News {
    static constexpr auto kName = "news";

    /// The day of the season that it was written for.
    std::string day;
    std::vector<NewsItem> items;
    int lastNumber = 0;
    bool isRead = false;
    PRACTICE_SAVED(day, items, lastNumber, isRead)

    void start(World&) {}
    /// All items until they have been read, then those that wait for a reply.
    int openCount() const;
};

News& todaysNews(World& world);

}  // namespace practice
