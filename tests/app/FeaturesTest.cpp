#include "app/Features.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/ContentFault.h"
#include "model/LiveSceneIndex.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

/// Indices that name no screen of the table: a page of the result, a layout name and the club choice, which the
/// sign-in shows directly.
constexpr SceneIndex kNoTableScreen[] = {SceneIndex::BoxScore, SceneIndex::LadderRanking, SceneIndex::SelectTeam};

TEST(Features, FillEveryOpenerAndGiveEveryScreenItsClass) {
    FakeHost host;
    ContentFaultRecorder faults;
    installFeatures();
    EXPECT_THAT(unfilledOpeners(), testing::IsEmpty());

    std::vector<int> missing;
    for (int index = 0; index < static_cast<int>(SceneIndex::NoScreen); ++index) {
        const auto scene = static_cast<SceneIndex>(index);
        if (std::ranges::count(kNoTableScreen, scene)) continue;
        if (!sceneTable().create(scene)) missing.push_back(index);
    }
    for (int index = 0; index <= static_cast<int>(LiveSceneIndex::Point); ++index) {
        if (!sceneTable().create(static_cast<LiveSceneIndex>(index))) missing.push_back(1000 + index);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "general-manager indices, and Live ones from 1000";
    faults.take();
}

}  // namespace
}  // namespace pennant
