#pragma once

#include "practice/world/Reward.h"

namespace practice {

/// A message in the user's inbox, with or without something to collect.
struct Gift {
    std::string title;
    std::string body;
    Reward reward;
    /// The size of a pack of Live cards.
    int liveCards = 0;
    int id = 0;
    int64_t sentAt = 0;
    bool isRead = false;
    PRACTICE_SAVED(title, body, reward, liveCards, id, sentAt, isRead)
};

struct Inbox {
    static constexpr auto kName = "inbox";
    /// Newest first.
    std::vector<Gift> gifts;
    int lastId = 0;
    PRACTICE_SAVED(gifts, lastId)

    void start(World& world);
    /// `world.state<Inbox>().send({.title = "Thank you", .reward = {.cash = 10}}, world.now())`.
    void send(Gift gift, int64_t when);
};

/// The picture that stands for a kind of reward: "AP", "CASH", "SKILL", "AP_500".
std::string rewardImage(std::string_view kind);

}  // namespace practice
