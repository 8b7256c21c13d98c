/*
 * Friend answers are reduced to the entries a screen can use: each test passes a whole answer to
 * one parsing function and checks which clubs survive.
 */
#include "screens/friends/FriendModels.h"

#include <gtest/gtest.h>

#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

TEST(FriendModels, AFriendWithoutAClubIsLeftOut) {
    const auto friends =
        friendsIn(json(R"({"friends": [{}, {"team": {}}, {"team": {"teamId": 7}, "winStatus": "null"}]})"));
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].team.teamId, 7);
    EXPECT_EQ(friends[0].winStatus, "");
}

TEST(FriendModels, RecommendationsComeBeforeWhatASearchFound) {
    EXPECT_EQ(suggestedClubsIn(json(R"({"recommenTeams": [{"teamId": 1}], "teams": [{"teamId": 2}]})")).at(0).teamId,
              1);
    EXPECT_EQ(suggestedClubsIn(json(R"({"recommenTeams": [], "teams": [{"teamId": 2}]})")).at(0).teamId, 2);
}

TEST(FriendModels, OnlyCompleteReceivedRequestsCount) {
    // The first request lacks a date and the second a club, so one of three is left. The same list
    // under "@sent" gives none.
    const std::string list =
        R"("requests": [{"team": {"teamId": 1}}, {"date": "x"}, {"team": {"teamId": 3}, "date": "y"}]})";
    const auto requests = receivedRequestsIn(json(R"({"reqType": "@recv", )" + list));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].team.teamId, 3);
    EXPECT_TRUE(receivedRequestsIn(json(R"({"reqType": "@sent", )" + list)).empty());
}

}  // namespace
}  // namespace pennant
