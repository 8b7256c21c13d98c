/*
 * Checks the rules for appointing managers and renewing players: how a contract is classed, what
 * signing changes, how the renewal list is ordered and which requests a confirmation popup
 * refuses. The first tests work on controllers built from small JSON objects, and the popup test
 * needs the content fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "screens/offseason/ManagerAppointController.h"
#include "screens/offseason/ManagerContractPopups.h"
#include "screens/offseason/RenewalPlayer.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

// The contract runs for three seasons in each case, so playSeason alone decides whether it is
// served. The candidate list holds just manager 102.
ManagerAppointController appointmentWith(int managerId, int playSeason) {
    const JSONNode manager = JSONNode::object({{"managerId", managerId}, {"name", "Rask"}});
    return ManagerAppointController(JSONNode::object(
        {{"teamManager",
          JSONNode::object({{"playSeason", playSeason}, {"contractServiceTime", 3}, {"manager", manager}})},
         {"managerList", JSONNode::array({JSONNode::object({{"managerId", 102}})})}}));
}

TEST(ManagerAppointment, ADefaultManagerCountsBeforeTheContract) {
    EXPECT_EQ(appointmentWith(10, 1).type, AppointType::FirstManager);
    // Three of three seasons are served here, yet the id decides first and the type is Interim;
    // 101 with the same figures is ContractServed.
    EXPECT_EQ(appointmentWith(20, 3).type, AppointType::Interim);
    EXPECT_EQ(appointmentWith(101, 2).type, AppointType::UnderContract);
    EXPECT_EQ(appointmentWith(101, 3).type, AppointType::ContractServed);
}

TEST(ManagerAppointment, AnExtensionStartsTheContractAfreshAndAChangeBringsASuccessor) {
    ManagerAppointController appointment = appointmentWith(101, 3);
    EXPECT_FALSE(appointment.message(AppointMode::Answer)) << "a release keeps the previous message";

    // Signing the id already in charge is an extension, so there is no successor.
    appointment.sign({101, 5});
    EXPECT_EQ(appointment.successor(), nullptr);
    EXPECT_TRUE(appointment.checkServiceTime());
    EXPECT_THAT(appointment.message(AppointMode::Answer)->arguments, testing::ElementsAre("Rask", "5"));

    appointment.sign({102, 3});
    // The addresses are compared: successor() points into candidates and owns nothing, so the
    // pointer lasts only as long as that element stays in place.
    EXPECT_EQ(appointment.successor(), &appointment.candidates.front());
}

TEST(Renewals, TheHighestGradeLeadsAndTheNeighbourFollowsARemoval) {
    // The type is found under teamPlayer.player for two entries and directly under player for the
    // third. Both shapes must be read for player 2, the only "P", to move from last to first.
    RenewalPlayerInfo renewals(*JSONNode::parse(R"({"renewalPlayerList": [
        {"playerId": 3, "teamPlayer": {"player": {"playerType": "S"}}},
        {"playerId": 1, "teamPlayer": {"player": {"playerType": "S"}}},
        {"playerId": 2, "player": {"playerType": "P"}}]})"));
    EXPECT_EQ(renewals.players.front().playerId, 2);
    // Each removal returns the id of a player still in the list, and -1 once it is empty.
    EXPECT_EQ(renewals.remove(1), 3);
    EXPECT_EQ(renewals.remove(3), 2);
    EXPECT_EQ(renewals.remove(2), -1);
}

class ContractPopupTest : public ContentTest {};

TEST_F(ContractPopupTest, AContractNeedsAManagerAndASeasonButAReleaseNeither) {
    using enum ManagerAppointConfirmPopup::Type;
    // For a contract a manager id of 0 passes but -1 does not, and at least one season is needed.
    // A release ignores both values.
    const struct {
        ManagerAppointConfirmPopup::Type type;
        int managerId, seasons;
        bool opens;
    } cases[] = {{Change, 101, 3, true},   {Extension, 0, 1, true}, {Change, -1, 3, false}, {Extension, 101, 0, false},
                 {Change, 101, -2, false}, {Release, -1, 0, true},  {Release, -5, -5, true}};
    for (const auto& [type, managerId, seasons, opens] : cases) {
        // A refused request gives a null pointer instead of a popup.
        ManagerAppointConfirmPopup* popup = ManagerAppointConfirmPopup::create(type, "Sure?", managerId, seasons);
        EXPECT_EQ(popup != nullptr, opens) << managerId << ", " << seasons;
        if (popup) popup->closePopup();
    }
}

}  // namespace
}  // namespace pennant
