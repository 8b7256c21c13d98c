/*
 * Shows the day's news, takes the user's replies and adds the news count to league and news
 * answers. All of it works on the one News object that todaysNews returns, so a reply changes the
 * stored item and the feed that follows already shows the new text. Reading the feed marks it as
 * read, which is also what stops callToNewsRoom from leading there again.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Managers.h"
#include "practice/world/News.h"
#include "practice/world/Reward.h"
#include "practice/world/Season.h"

namespace practice {
namespace {

constexpr const char* kHeadlineStyle = "@{B,20,244,241,232,255,28,4}";
constexpr const char* kBodyStyle = "@{R,17,201,211,223,255,24,0}";

JSONNode feedJson(World& world, const NewsItem& item) {
    JSONNode json = object({{"feedNo", item.number},
                            {"creator", item.creator},
                            {"feedCode", item.code},
                            {"feedType", "LEAGUE"},
                            {"msg", kHeadlineStyle + item.headline + "\n" + kBodyStyle + item.body},
                            {"data", item.data}});
    // A playerId of 0 means that the item is not about a player.
    if (item.playerId != 0) {
        const PlayerInfo& player = world.catalogue.player(item.playerId);
        json.set("player", simplePlayerJson(player, player.overall));
    }
    if (item.creator == "MANAGER") json.set("manager", teamManagerJson(world)["manager"]);
    return json;
}

JSONNode readNews(World& world) {
    News& news = todaysNews(world);
    news.isRead = true;
    return object({{"feeds", arrayOf(news.items, [&](const NewsItem& item) { return feedJson(world, item); })},
                   {"feedCnt", news.openCount()}});
}

/// The writer's reaction takes the place of the question.
JSONNode reply(World& world, const Request& request) {
    std::vector<NewsItem>& items = todaysNews(world).items;
    const auto item = std::ranges::find(items, request.number("feedNo"), &NewsItem::number);
    const int choice = request.number("choice");
    // Replies are numbered from 1. An item without reactions, whether it never had a question or
    // has been answered, refuses any choice.
    if (item == items.end() || choice < 1 || choice > std::ssize(item->reactions)) throw Refusal{"INVALID_PARAMS"};

    // Falls back to the button's label when the item has no text for this reply. It must be read
    // before the data is emptied below.
    const std::string said = item->data[fmt::format("reply{}", choice)].asText(item->data["buttonLabel"].asText());
    item->body =
        fmt::format("You: “{}”\n{}\n@{{B,17,242,193,78,255,32,0}}+{} AP", said, item->reactions[choice - 1], item->ap);
    item->data = object();
    // With no reactions left, a second reply fails the check above, so the AP is granted once.
    item->reactions.clear();
    grant(world, {.ap = item->ap});
    world.tally("news.answered");
    return withTeam(world, readNews(world).set("roster", object({{"overall", world.club().overall()}})));
}

void addFeedCount(World& world, JSONNode& answer) {
    answer.set("feedCnt", todaysNews(world).openCount());
}

/// Around a new user's first game, the league leads through the news room before it shows the day.
void callToNewsRoom(World& world, JSONNode& answer) {
    // True just before and just after the first game of the first season, at 0 or 1 rounds played,
    // as long as the tutorial is not completed.
    const bool isFirstSteps =
        world.club().tutorialState != "COMPLETED" && seasonOf(world).number == 1 && seasonOf(world).roundsPlayed() <= 1;
    if (todaysNews(world).isRead || !(isFirstSteps || world.scenario.has("breaking-news"))) return;
    // readNews marks the news as read, so the next request for the league gets the ordinary day.
    answer.merge(readNews(world)).set("league", answer["league"].set("status", "FEED"));
}

}  // namespace

void addNewsRoutes(Routes& routes) {
    routes.post("/feeds", [](World& world, const Request&) { return readNews(world); });
    routes.post("/feeds/{feedNo}/reply/{choice}", reply);
    routes.contribute("league", addFeedCount);
    routes.contribute("news", addFeedCount);
    routes.contribute("league.READY", callToNewsRoom);
    routes.variant("breaking-news");  // the league leads through the news room every day
}

}  // namespace practice
