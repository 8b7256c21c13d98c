/*
 * Fills the user's inbox at the start and files every later message. Messages go in at the front
 * and are numbered in the order of sending, so the list is newest first only if callers send in
 * order of time.
 */
#include "practice/world/Inbox.h"

#include <fmt/format.h>

namespace practice {

void Inbox::start(World& world) {
    // A new user gets the welcome gift alone.
    if (!world.scenario.isEstablished()) {
        send({.title = "Welcome to Pennant",
              .body = "The owner has left a little something on your desk. Good luck, boss!",
              .reward = {.ap = 2000, .cash = 20}},
             world.now());
        return;
    }
    // The messages run from six days ago up to now, oldest first, because each one goes in front
    // of the last.
    send({.title = "Groundskeeping is finished",
          .body = "The infield has been relaid and the lights are back on. Thank you for your patience.",
          .isRead = true},
         world.now() - 6 * kDay);
    send(
        {.title = "Fan appreciation day: the supporters' club passed the hat around all nine innings",
         .body =
             "It was the biggest crowd of the season. The fans hope that this keeps the club going through the summer.",
         .reward = {.ap = 1500, .items = {{"ENERGY_5", 2}, {"TICKET_1", 1}}}},
        world.now() - 3 * kDay);
    send({.title = "A pack of Live cards", .body = "Five cards for your Live collection.", .liveCards = 5},
         world.now() - 2 * kDay);
    send({.title = "A tip from your scout",
          .body = "He is back from the road with a new drill for your players.",
          .reward = {.skills = {world.catalogue.skills.front().code}}},
         world.now() - kDay);
    send({.title = "Mid-season bonus",
          .body = "The owner is pleased with the first half. Keep it up!",
          .reward = {.ap = 3000, .cash = 30}},
         world.now());
}

void Inbox::send(Gift gift, int64_t when) {
    // Overwrites any id or time set by the caller. Numbers start at 1, which leaves 0 for a gift
    // not yet sent.
    gift.id = ++lastId;
    gift.sentAt = when;
    gifts.insert(gifts.begin(), std::move(gift));
}

std::string rewardImage(std::string_view kind) {
    return fmt::format("server/common/images_v2/reward/{}.png", kind);
}

}  // namespace practice
