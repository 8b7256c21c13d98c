/*
 * Deals four draft players from the catalogue, sells fresh deals for AP, cash or tickets, and
 * moves a signed player into the club's box. DraftPool is the state the handlers share, and they
 * answer with draftAnswer(), which reports the pool as it then stands. The AP, cash and ticket
 * routes settle the price first and then meet in refresh(); viewing the draft deals again at no
 * price once the waiting time is over. The fourth slot is dealt like the others but stays hidden
 * until extend() opens it.
 */
#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kSlots = 4;
constexpr int kRefreshAp = 500;
constexpr int kRefreshCash = 10;
constexpr int kOneLeaguePercent = 150;
constexpr int kOneCategoryPercent = 120;
constexpr int kPremiumCash = 20;
constexpr int kExtendCash = 30;
constexpr int kPremiumOverall = 75;
/// The slot whose player the first-run tutorial signs.
constexpr int kTutorialSlot = 3;

// The defaults admit everyone, so {} asks for an unfiltered deal. The order of the fields matters,
// because refreshForCash() fills them by position.
struct Filter {
    bool firstLeague = true;
    bool secondLeague = true;
    bool fielders = true;
    bool pitchers = true;
    bool premium = false;
};

/// A left fielder who is too good for any new club's squad.
const PlayerInfo& tutorialPlayer(const World& world) {
    // The catalogue must hold at least one such player, since front() needs a list that is not
    // empty. The list holds pointers, so the reference does not depend on that temporary.
    return *world.catalogue
                .playersWhere([](const PlayerInfo& player) { return player.position == "LF" && player.grade() == "G"; })
                .front();
}

// The price grows with the square of the cost: cost 5 asks 1,500 AP and cost 10 asks 6,000.
int contractAp(const PlayerInfo& player) {
    return 60 * player.cost() * player.cost();
}

struct DraftPool {
    static constexpr auto kName = "draft";
    /// Catalogue ids; 0 once signed.
    std::array<int, kSlots> slots{};
    bool extended = false;
    int tickets = 0;
    int premiumTickets = 0;
    int64_t nextRefresh = 0;
    PRACTICE_SAVED(slots, extended, tickets, premiumTickets, nextRefresh)

    void start(World& world) {
        if (world.scenario.isEstablished() && !world.scenario.has("broke")) {
            tickets = 2;
            premiumTickets = 1;
        }
        deal(world, {});
    }

    // Slots open from the left, so the closed one is always the last.
    int openSlots() const { return extended ? kSlots : kSlots - 1; }

    void deal(World& world, const Filter& filter) {
        Club& club = world.club();
        const int tutorialId = tutorialPlayer(world).id;
        auto pool = world.catalogue.playersWhere([&](const PlayerInfo& player) {
            // Any league other than "AL" counts as the second one.
            const bool inFirstLeague = world.catalogue.club(player.teamCode).league == "AL";
            return (inFirstLeague ? filter.firstLeague : filter.secondLeague) &&
                   (player.isPitcher() ? filter.pitchers : filter.fielders) &&
                   (!filter.premium || player.overall >= kPremiumOverall) && player.id != tutorialId &&
                   !club.find(player.id) && std::ranges::count(club.box, player.id) == 0;
        });
        // Four candidates are needed even while only three slots are open. The check comes before
        // the slots are touched, so a refused deal leaves the old players in place.
        if (pool.size() < kSlots) throw Refusal{"NOT_ENOUGH_PLAYER_POOL"};
        world.draw().shuffle(pool);
        // Taking the first four of a shuffled list gives four different players.
        for (int i = 0; i < kSlots; ++i) slots[i] = pool[i]->id;
        // Slot 3 is index 2. The tutorial player replaces whoever was dealt there, and cannot
        // appear twice because the filter above leaves that id out.
        if (club.tutorialState == "DRAFT_REFRESHED") slots[kTutorialSlot - 1] = tutorialId;

        club.lastDraftRefresh = world.now();
        // The level's bonus is a percentage off three hours: a bonus of 20 leaves 180 * 80 / 100 =
        // 144 minutes. Every deal restarts the wait, paid ones included.
        nextRefresh = world.now() + 3 * kHour * (100 - levelJson(club.level)["bonusDraftPeriod"].asInt()) / 100;
    }
};

JSONNode draftAnswer(World& world) {
    const DraftPool& pool = world.state<DraftPool>();
    JSONNode players = JSONNode::array();
    for (int i = 0; i < pool.openSlots(); ++i) {
        // Signed slots are skipped, not closed up, so slotNo still names the position that sign()
        // expects.
        if (pool.slots[i] == 0) continue;
        const PlayerInfo& player = world.catalogue.player(pool.slots[i]);
        players.push(object({{"slotNo", i + 1}, {"contractAp", contractAp(player)}, {"player", playerJson(player)}}));
    }
    return withTeam(world, object({{"report", object({{"playerCnt", world.club().players.size()},
                                                      {"maxPlayerCnt", Club::kRosterLimit},
                                                      {"remainExtendCnt", kSlots - pool.openSlots()},
                                                      {"refreshTicketCnt", pool.tickets},
                                                      {"refreshPTicketCnt", pool.premiumTickets},
                                                      {"nextRefreshTime", pool.nextRefresh},
                                                      {"baseAp", kRefreshAp},
                                                      {"baseCash", kRefreshCash},
                                                      {"optTeamMultiple", kOneLeaguePercent},
                                                      {"optCategoryMultiple", kOneCategoryPercent},
                                                      {"optCostAddCash", kPremiumCash},
                                                      {"extendCash", kExtendCash},
                                                      {"players", players}})}}));
}

JSONNode showDraft(World& world, const Request&) {
    DraftPool& pool = world.state<DraftPool>();
    if (pool.nextRefresh <= world.now()) pool.deal(world, {});
    return draftAnswer(world);
}

JSONNode refresh(World& world, const Filter& filter) {
    DraftPool& pool = world.state<DraftPool>();
    // This has to come before the deal, which looks for this very state when it places the
    // tutorial player.
    world.club().reachTutorialState("DRAFT_REFRESHED");
    pool.deal(world, filter);
    world.tally("draft.refreshed");
    return draftAnswer(world);
}

JSONNode refreshForAp(World& world, const Request&) {
    world.club().pay("AP", kRefreshAp);
    return refresh(world, {});
}

JSONNode refreshForCash(World& world, const Request& request) {
    const auto isOn = [&](const char* field) { return request.number(field) == 1; };
    const Filter filter{isOn("alTeam"), isOn("nlTeam"), isOn("fielder"), isOn("pitcher"), isOn("cost")};
    // A choice with no league or no category could match nobody, so it is refused before anything
    // is paid.
    if (!(filter.firstLeague || filter.secondLeague) || !(filter.fielders || filter.pitchers))
        throw Refusal{"NOT_ENOUGH_PLAYER_POOL"};
    // The surcharges multiply and the premium is added last: one league makes 10 into 15, one
    // category as well makes 18, and premium players bring it to 38.
    int price = kRefreshCash;
    if (filter.firstLeague != filter.secondLeague) price = price * kOneLeaguePercent / 100;
    if (filter.fielders != filter.pitchers) price = price * kOneCategoryPercent / 100;
    world.club().pay("CASH", price + (filter.premium ? kPremiumCash : 0));
    return refresh(world, filter);
}

JSONNode refreshForTicket(World& world, const Request&) {
    DraftPool& pool = world.state<DraftPool>();
    const bool premium = pool.premiumTickets > 0;
    // Premium tickets are spent first. The reference makes the decrement below act on the pool's
    // own count.
    int& tickets = premium ? pool.premiumTickets : pool.tickets;
    if (tickets == 0) throw Refusal{"NOT_EXIST_TEAM_ITEM"};
    --tickets;
    return refresh(world, {.premium = premium});
}

JSONNode extend(World& world, const Request&) {
    DraftPool& pool = world.state<DraftPool>();
    if (pool.extended) throw Refusal{"EXCEED_EXTEND_DRAFT_SLOT"};
    world.club().pay("CASH", kExtendCash);
    // The fourth player was dealt along with the others, so opening the slot needs no new deal.
    // Later deals leave the slot open.
    pool.extended = true;
    return draftAnswer(world);
}

JSONNode sign(World& world, const Request& request) {
    DraftPool& pool = world.state<DraftPool>();
    Club& club = world.club();
    const int slot = request.number("slot");
    if (slot == kSlots && !pool.extended) throw Refusal{"EXTEND_DRAFT_SLOT"};
    // The range is tested first, so that the index is valid when the slot is read.
    if (slot < 1 || slot > kSlots || pool.slots[slot - 1] == 0) throw Refusal{"NOT_EXIST_DRAFT_SLOT"};
    if (std::ssize(club.box) >= Club::kBoxLimit) throw Refusal{"EXCEED_PLAYER_BOX_LIMIT"};

    // The price is read while the slot still holds the player, and the slot is emptied only after
    // payment, so a throw from pay() leaves the player on offer.
    club.pay("AP", contractAp(world.catalogue.player(pool.slots[slot - 1])));
    club.box.push_back(std::exchange(pool.slots[slot - 1], 0));
    club.reachTutorialState("DRAFT_SCOUTED");
    world.tally("draft.signed");
    return draftAnswer(world);
}

}  // namespace

void addDraftRoutes(Routes& routes) {
    routes.post("/draft", showDraft);
    routes.post("/draft/refresh/ap", refreshForAp);
    routes.post("/draft/refresh/cash", refreshForCash);
    routes.post("/draft/refresh/ticket", refreshForTicket);
    routes.post("/draft/extend", extend);
    routes.post("/draft/{slot}/contract", sign);
    routes.contribute("scoutInfo", [](World& world, JSONNode& info) {
        info.set("draftNextRefreshTime", world.state<DraftPool>().nextRefresh);
    });
    // The same lookup serves deal(), so the id announced at startup is the one that lands in the
    // tutorial slot.
    routes.contribute("startup",
                      [](World& world, JSONNode& answer) { answer.set("tutorialPlayerId", tutorialPlayer(world).id); });
}

}  // namespace practice
