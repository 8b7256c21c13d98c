/*
 * Turns the words that the server sends, keywords and result codes alike, into text for the
 * player. Two constant tables pair each word with a TextId, and one linear search serves both: it
 * compares whole names and hands the id to `text`, which reads the language packs. Nothing is
 * cached here, so a call reflects the packs as they stand at that moment. The tables are also
 * handed out as spans, and one result code gets a number from GameContext put into its message.
 */
#include "services/ServerTexts.h"

#include <algorithm>

#include "services/GameContext.h"

namespace pennant {

namespace {

// The category of the Live pack that holds error messages: `liveText(kLiveErrors, 9)` is number 9
// within category 100, not number 9 of the main pack.
constexpr int kLiveErrors = 100;

// Each id here belongs to the main pack, the default of TextId, so no keyword has words to show
// before that pack is loaded. The search stops at the first equal name, so a name should occur
// once; a second entry would not be reached. "C", "CF" and "CS" do not get in each other's way,
// because only the whole name counts.
constexpr NamedText kKeywords[] = {
    {"GROW", TextId{800}},     {"GOLDEN", TextId{801}},   {"DECLINE", TextId{802}},    {"RANK", TextId{843}},
    {"DS", TextId{844}},       {"CS", TextId{845}},       {"WS", TextId{846}},         {"POST_SEASON", TextId{847}},
    {"AWARD", TextId{848}},    {"BONUS", TextId{849}},    {"WEST", TextId{851}},       {"CENTRAL", TextId{852}},
    {"EAST", TextId{853}},     {"WILDCARD", TextId{854}}, {"C", TextId{858}},          {"1B", TextId{859}},
    {"2B", TextId{860}},       {"3B", TextId{861}},       {"SS", TextId{862}},         {"LF", TextId{863}},
    {"CF", TextId{864}},       {"RF", TextId{865}},       {"DH", TextId{866}},         {"SP", TextId{867}},
    {"RP", TextId{868}},       {"CP", TextId{869}},       {"L", TextId{872}},          {"R", TextId{873}},
    {"S", TextId{874}},        {"NOVICE", TextId{875}},   {"JUNIOR", TextId{876}},     {"SENIOR", TextId{877}},
    {"GRAND", TextId{878}},    {"MASTER", TextId{879}},   {"CHALLENGER", TextId{880}}, {"BRONZE", TextId{881}},
    {"SILVER", TextId{882}},   {"GOLD", TextId{883}},     {"PLATINUM", TextId{884}},   {"DIAMOND", TextId{885}},
    {"CHAMPION", TextId{886}},
};

// The ids come from all three packs, so it depends on the entry when its message can be shown.
// Those made with `packagingText`, such as INVALID_SESSION, do not wait for the resource download,
// as TextManager loads that pack in its constructor. Codes may share a text: both
// EXCEED_ROSTER_LIMIT codes show 5, and 791 serves FRIEND_KEYWORD_LENGTH and both team name length
// codes, so rewording it changes all three.
constexpr NamedText kErrors[] = {
    {"NOT_EXIST_LIVE_TEAM_PLAYER", liveText(kLiveErrors, 1)},
    {"NOT_EXIST_LIVE_PLAYER", liveText(kLiveErrors, 2)},
    {"NOT_EXIST_LIVE_KDX_PLAYER", liveText(kLiveErrors, 3)},
    {"INVALID_UPGRADE_PLAYER_TYPE", liveText(kLiveErrors, 4)},
    {"NOT_ENOUGH_LIVE_PLAYER_CNT", liveText(kLiveErrors, 5)},
    {"CANNOT_UPGRADE_LIVE_PLAYER", liveText(kLiveErrors, 6)},
    {"ALREADY_EXCHANGE_LP", liveText(kLiveErrors, 7)},
    {"INVALID_PAYMENT_TYPE", liveText(kLiveErrors, 8)},
    {"NOT_ENOUGH_LP", liveText(kLiveErrors, 9)},
    {"CANNOT_BUY_ITEM_COOLTIME", liveText(kLiveErrors, 10)},
    {"CANNOT_BUY_ITEM_SELLING_TIME", liveText(kLiveErrors, 11)},
    {"NOT_EXIST_LIVE_TEAM_POINT", liveText(kLiveErrors, 13)},
    {"ALREADY_RECEIVE_LIVE_TEAM_POINT", liveText(kLiveErrors, 14)},
    {"INVALID_LIVE_ROSTER", liveText(kLiveErrors, 15)},
    {"ALREADY_LOCKED_LIVE_ROSTER", liveText(kLiveErrors, 16)},
    {"ALREADY_EXIST_LIVE_TEAM_ROSTER", liveText(kLiveErrors, 17)},
    {"INVALID_LIVE_STARTER_PACK", liveText(kLiveErrors, 18)},
    {"UNKNOWN_ERROR", packagingText(50)},
    {"NOT_ENOUGH_AP", TextId{2}},
    {"NOT_ENOUGH_CASH", TextId{1}},
    {"NOT_ENOUGH_ENERGY", TextId{3}},
    {"NOT_ENOUGH_TICKET", TextId{4}},
    {"NOT_ENOUGH_BP", TextId{7}},
    {"EXCEED_ROSTER_LIMIT", TextId{5}},
    {"EXCEED_ROSTER_LIMIT_RETRY", TextId{5}},
    {"NOT_EXIST_PLAYER", TextId{8}},
    {"ACCOUNT_TRANSACTION", packagingText(51)},
    {"INVALID_PARAMS", packagingText(52)},
    {"INVALID_SESSION", packagingText(13)},
    {"CANNOT_EXTEND_MAX_ENERGY", TextId{123}},
    {"CANNOT_EXTEND_MAX_TICKET", TextId{124}},
    {"NOT_EXIST_TEAM_ITEM", TextId{126}},
    {"NOT_EXIST_TEAM_FEED", TextId{14}},
    {"NOT_EXIST_PRODUCT", TextId{15}},
    {"DUPLICATE_PLAYER", TextId{110}},
    {"DUPLICATE_ROSTER", TextId{111}},
    {"EXCEED_EXTEND_ROSTER", TextId{121}},
    {"EXCEED_EXTEND_PLAYER_BOX", TextId{122}},
    {"DUPLICATE_SKILL", TextId{141}},
    {"NOT_EXIST_TEAM_SKILL", TextId{142}},
    {"NOT_EXIST_SKILL", TextId{143}},
    {"INVALID_SKILL_CONDITION", TextId{144}},
    {"TRADE_REGISTER_TIME_LIMIT", TextId{825}},
    {"FA_MARKET_REGISTER_TIME_LIMIT", TextId{57}},
    {"FA_MARKET_REGISTER_COST", TextId{58}},
    {"FA_MARKET_REGISTER_NOT_FA_PLAYER", TextId{59}},
    {"FA_MARKET_REGISTER_CONTRACT_LIMIT", TextId{60}},
    {"FA_MARKET_REGISTER_NOT_INJURY", TextId{61}},
    {"FA_MARKET_REGISTER_PICK_NOT_YES", TextId{62}},
    {"FA_MARKET_BID_TIME", TextId{63}},
    {"FA_MARKET_BID_DUPLICATE", TextId{64}},
    {"FA_MARKET_BID_UN_TX", TextId{65}},
    {"FA_MARKET_PLAYER_GET", TextId{66}},
    {"FA_MARKET_BID_FAIL_CHARGE_GET", TextId{67}},
    {"EXTEND_DRAFT_SLOT", TextId{700}},
    {"NOT_EXIST_DRAFT_SLOT", TextId{701}},
    {"EXCEED_PLAYER_BOX_LIMIT", TextId{112}},
    {"EXCEED_EXTEND_DRAFT_SLOT", TextId{702}},
    {"NOT_ENOUGH_PLAYER_POOL", TextId{703}},
    {"ALREADY_REGISTER_TRADE", TextId{180}},
    {"NOT_EXIST_TRADE_PLAYER", TextId{181}},
    {"NOT_EXIST_DAILY_TRADE_PLAYER", TextId{182}},
    {"TRADE_STATUS", TextId{183}},
    {"NOT_EXIST_TRADE_REGISTER", TextId{184}},
    {"NOT_EXIST_TRADE_PLAYER_SEARCH", TextId{185}},
    {"EXIST_INJURY_PLAYER", TextId{710}},
    {"NOT_EXIST_LEAGUE", TextId{711}},
    {"NOT_EXIST_LADDER_TEAM", TextId{719}},
    {"CANNOT_JOIN_LADDER_GROUP", TextId{720}},
    {"NOT_EXIST_LADDER_GROUP", TextId{721}},
    {"NOT_EXIST_LADDER_GRADE", TextId{722}},
    {"CANNOT_PLAY_LADDER", TextId{723}},
    {"NOT_ENOUGH_LADDER_MATCH_TEAM", TextId{724}},
    {"NOT_EXIST_LADDER_MATCH_TEAM", TextId{725}},
    {"ALREADY_JOINED_LADDER", TextId{726}},
    {"CHOICE_VALUE", TextId{84}},
    {"FIRST_PLAYER_RELEASE", TextId{85}},
    {"INVALID_PLAYER_ID", TextId{86}},
    {"OWNER_REWARD_CHOICE", TextId{87}},
    {"POSSESSES_PLAYER", TextId{88}},
    {"SEASON_VALUE", TextId{89}},
    {"TEAM_CHOICE_CNT_OVER", TextId{90}},
    {"UN_BACKUP_PLAYER_RELEASE", TextId{91}},
    {"UN_SUPPORT_GRADE", TextId{92}},
    {"KESH_ERROR", packagingText(30)},
    {"KESH_UNKNOWN_HOST", packagingText(31)},
    {"UNKNOWN_KESH_API", packagingText(32)},
    {"KESH_REQUEST_TIME_OUT", packagingText(33)},
    {"INVALID_GUEST", packagingText(34)},
    {"INVALID_SESSION_KEY", packagingText(35)},
    {"NOT_CREATE_TEAM", packagingText(36)},
    {"KESH_TRANSITION", packagingText(37)},
    {"NOT_EXIST_TEAM", packagingText(38)},
    {"EXCEED_OTHER_FRIEND_LIMIT", TextId{739}},
    {"ALREADY_FRIEND", TextId{740}},
    {"EXCEED_FRIEND_LIMIT", TextId{741}},
    {"DUPLICATE_FRIEND_REQUEST", TextId{743}},
    {"EXCEED_FRIEND_REQUEST_LIMIT", TextId{744}},
    {"CANNOT_SEND_FRIEND_REQUEST", TextId{745}},
    {"NOT_ENOUGH_FRIEND", TextId{746}},
    {"DUPLICATE_FRIEND_INVITE", TextId{747}},
    {"SOCIAL_INVATE_LIMIT", TextId{748}},
    {"FRIEND_KEYWORD_LENGTH", TextId{791}},
    {"ACHIEVEMENT_LV", TextId{750}},
    {"ACHIEVEMENT_CURR_CNT", TextId{751}},
    {"ACHIEVEMENT_MAX_LV", TextId{752}},
    {"ACHIEVEMENT_LV_JUMP", TextId{753}},
    {"NOT_EXIST_ACHIEVEMENT", TextId{754}},
    {"NOT_EXIST_GIFT", TextId{760}},
    {"ALREADY_RECV_GIFT", TextId{761}},
    {"NOT_EXIST_TEAM_DAILY_MISSION", TextId{770}},
    {"ALREADY_RECV_REWARD", TextId{771}},
    {"CAN_NOT_DAILY_MISSION_REWARD", TextId{772}},
    {"NOT_EXIST_ITEM", TextId{780}},
    {"EXCEED_MAX_TEAM_ITEM_CNT", TextId{781}},
    {"BOOSTING_ITEM_INVALID", TextId{782}},
    {"DUPLICATE_TEAM_NAME", TextId{790}},
    {"INVALID_TEAM_NAME_LENGTH_MIN", TextId{791}},
    {"INVALID_TEAM_NAME_LENGTH_MAX", TextId{791}},
    {"FORBIDDEN_WORD", TextId{793}},
    {"FCHISE_PLAYER_MAX", TextId{130}},
    {"INVALID_ROSTER", TextId{131}},
    {"NOT_EXIST_MANAGER", TextId{794}},
};

// The comparison is exact, case included: "WEST" finds 851 and gives its text, while "west" finds
// nothing and comes back as "west".
std::string lookUp(std::span<const NamedText> table, const std::string& name) {
    const auto found = std::ranges::find(table, name, &NamedText::name);
    // Falling back to `name` covers only words that the table lacks. A known word whose pack is
    // not loaded gives an empty string, because `text` does so then.
    return found == table.end() ? name : text(found->id);
}

}  // namespace

// The span looks into a constant array with static storage, and the names in it point to string
// literals, so a caller may keep either for the whole run of the program.
std::span<const NamedText> keywordTexts() {
    return kKeywords;
}

std::span<const NamedText> serverErrorTexts() {
    return kErrors;
}

std::string keywordText(const std::string& keyword) {
    return lookUp(kKeywords, keyword);
}

std::string serverErrorText(const std::string& code) {
    const std::string message = lookUp(kErrors, code);
    // This message has a slot for the length of the trade period, which is read at the time of the
    // call. `text` has already turned "%d" into "%s", so the translator may write the slot either
    // way. Other messages are returned without filling any slots.
    if (code == "TRADE_REGISTER_TIME_LIMIT") return fillText(message, GameContext::getInstance()->tradePeriodHours);
    return message;
}

}  // namespace pennant
