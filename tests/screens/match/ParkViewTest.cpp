#include <gtest/gtest.h>

#include "screens/match/playback/ParkView.h"
#include "tests/support/StageTest.h"
#include "widget/Qor3DWorld.h"

namespace pennant {
namespace {

class ParkViewTest : public StageTest {};

// Twice the guide box stands for 125 metres across and into the park, for 30 metres of the ball's height and for 125
// of the fence's. People stand on the ground whatever height the engine gives them.
TEST_F(ParkViewTest, OnlyTheBallAndTheFenceRiseFromTheGround) {
    Qor3DWorld* world = make<Qor3DWorld>();
    world->gridWidth = 125;
    world->gridHeight = 30;
    world->gridDepth = 250;
    world->initGrid();
    const zbvec origin = world->centerNode()->object;

    const struct {
        ParkHeight drawn;
        float rise;
    } cases[] = {{ParkHeight::Ground, 0}, {ParkHeight::Ball, 6}, {ParkHeight::Fence, 1.44f}};
    for (const auto& [drawn, rise] : cases) {
        Qor3DNode* node = make<Qor3DNode>();
        placeInPark(*world, *node, {.x = 10, .y = 3, .z = 50}, drawn);
        EXPECT_FLOAT_EQ(node->object.x, origin.x + 20) << static_cast<int>(drawn);
        EXPECT_FLOAT_EQ(node->object.y, origin.y + 200) << static_cast<int>(drawn);
        EXPECT_FLOAT_EQ(node->object.z, origin.z + rise) << static_cast<int>(drawn);
    }
}

}  // namespace
}  // namespace pennant
