#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "model/Player.h"
#include "model/SceneIndex.h"
#include "player/Manager.h"

namespace pennant {

/// A question with two or three replies.
struct FeedSelect {
    explicit FeedSelect(const JSONNode& json);

    /// Whether at least one reply shows: the item takes two or three, and not every one is "null".
    bool offersReply() const;

    /// "null" for one that is not on offer.
    std::array<std::string, 3> replies;
    int replyCnt = 0;
};

struct FeedButton {
    std::string buttonLabel;
};

struct FeedLink {
    /// Where a link leads, and what it hands to that screen.
    struct Destination {
        SceneIndex scene;
        std::optional<int> handOver;

        bool operator==(const Destination&) const = default;
    };

    bool linksAccount() const { return linkLoc == "KESH_LOGIN"; }
    Destination destination(int contextCode) const;

    std::string linkLabel;
    std::string linkLoc;
};

/// One side of a comparison.
struct FeedMatchTeam {
    explicit FeedMatchTeam(const JSONNode& json);

    int winCnt = 0;
    int loseCnt = 0;
    int rank = 0;
    std::string divisionCode;
    std::string teamCode;
    std::string teamName;
    bool ownTeam = false;
    std::string batAvg;
    std::string pitEra;
    int batHr = 0;
    int batSb = 0;
    int pitK = 0;
};

struct FeedCompare {
    FeedMatchTeam home;
    FeedMatchTeam away;
};

using FeedData = std::variant<std::monostate, FeedSelect, FeedButton, FeedLink, FeedCompare>;

/// One news item.
struct Feed {
    explicit Feed(const JSONNode& json);

    int feedNo = 0;
    std::optional<Player> player;
    std::optional<ManagerCandidate> manager;
    std::string creator;
    std::string feedCode;
    /// Rich text.
    std::string msg;
    FeedData data;
    std::string feedType;

    /// Whether the item shows a button that answers it.
    bool offersReply() const;
};

/// A button's tag is its item's number times this, plus the choice.
constexpr int kFeedTagUnit = 10;

/// The news of an answer, by feed number.
struct ManagerRoom {
    ManagerRoom() = default;
    explicit ManagerRoom(const JSONNode& answer);

    std::map<int, Feed> feeds;
};

}  // namespace pennant
