/*
 * Checks which sound files are played, how the switches for effects and music act on them, and
 * that a shake leaves its node in place. Effects are read back as a list of the paths played, and
 * music goes to a small recorder set up in its test.
 */
#include "services/CCShake.h"
#include "services/GameContext.h"
#include "services/SoundPlayerUtils.h"
#include "stage/layout/Bindings.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using SoundTest = ContentTest;

TEST_F(SoundTest, EveryNumberedSoundHasItsFile) {
    // The range goes past the known numbers on purpose: those without a sound add nothing, which
    // leaves 56 and 9 effects.
    for (int number = 0; number < 300; ++number) {
        playSound(SoundId{number});
        playSound(LiveSoundId{number});
    }
    EXPECT_EQ(effects().size(), 56u + 9u);
    for (const char* callback : {"onClickedRefresh", "onClickedMode", "onClickedOk"}) {
        EXPECT_TRUE(std::filesystem::exists(SoundPlayerUtils::getInstance()->getButtonEffectName(callback)));
    }
}

TEST_F(SoundTest, TheEffectsSwitchAlsoSilencesTheStage) {
    SoundPlayerUtils::getInstance()->setEffectEnabled(false);
    playSound(SoundId{100});
    // This goes to the director directly, not through playSound, and has to stay silent too.
    director().playEffect("sounds/EF_57.wav");
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_TRUE(fake.bools["effectDisabled"]);
}

TEST_F(SoundTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    struct : Audio {
        void playMusic(const std::string& path, bool) override { tracks.push_back(path); }
        std::vector<std::string> tracks;
    } speaker;
    // The recorder lives on this test's stack, so the director has to let go of it before the test
    // ends.
    director().setAudio(&speaker);
    fake.bools["musicDisabled"] = true;
    SoundPlayerUtils* sound = SoundPlayerUtils::getInstance();
    sound->playMusic();
    // The later request replaces the first, so switching on starts this track alone. Switching on
    // a second time does not start it again.
    sound->playMusic("EF_20.wav");
    EXPECT_THAT(speaker.tracks, IsEmpty());
    sound->setMusicEnabled(true);
    sound->setMusicEnabled(true);
    EXPECT_THAT(speaker.tracks, ElementsAre(EndsWith("EF_20.wav")));
    director().setAudio(nullptr);
}

TEST_F(SoundTest, TheSceneIndexMovesOnEvenWithoutALayoutAndChoosesTheSound) {
    Bindings bindings(this);
    GameContext* context = GameContext::getInstance();
    context->sceneIndex = SceneIndex::Roster;
    // The same call is made before and after the index moves, and just one sound comes of the two.
    SoundPlayerUtils::getInstance()->moveSceneEffect();
    // No scene comes back, yet the index has moved on and the former one is kept as
    // beforeSceneIndex.
    EXPECT_EQ(CCBFileController::GetInstance()->createScene(scene(), bindings, SceneIndex::OtherTeamFranchise),
              nullptr);
    EXPECT_EQ(context->sceneIndex, SceneIndex::OtherTeamFranchise);
    EXPECT_EQ(context->beforeSceneIndex, SceneIndex::Roster);
    SoundPlayerUtils::getInstance()->moveSceneEffect();
    EXPECT_THAT(effects(), ElementsAre(EndsWith("EF_53.wav")));
}

TEST_F(SoundTest, AShakeEndsWhereItBegan) {
    Node* node = show(framed({50, 60, 10, 10}));
    node->runAction(CCShake::actionWithDuration(0.1F, 5, 5));
    // These frames fall within the shake's 0.1 seconds, so the node is off its place. The next 0.2
    // run past its end, where it must be back exactly.
    runFrames(3);
    EXPECT_THAT(node->position(), ::testing::Not(IsAt(50, 60)));
    runSeconds(0.2F);
    EXPECT_THAT(node->position(), IsAt(50, 60));
}

}  // namespace
}  // namespace pennant
