#include "app/AppDelegate.h"

#include "app/Features.h"
#include "base/Random.h"
#include "base/TimeUnits.h"
#include "services/CCBFileController.h"
#include "services/LocalPushManager.h"
#include "services/SoundPlayerUtils.h"
#include "shell/Openers.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "widget/NodeTypes.h"

namespace pennant {
namespace {

constexpr Size kBaseDesignSize{960, 640};
/// A window resized after launch shows the night of the bars around the design area.
constexpr Color kWindowEdge = Color::hex(0x0B1626);

}  // namespace

Size AppDelegate::fitDesignSize(Size frameSize) {
    const float scaleX = frameSize.width / kBaseDesignSize.width;
    const float scaleY = frameSize.height / kBaseDesignSize.height;
    if (scaleX > scaleY) return {kBaseDesignSize.width * (scaleX / scaleY), kBaseDesignSize.height};
    return {kBaseDesignSize.width, kBaseDesignSize.height * (scaleY / scaleX)};
}

void AppDelegate::launch(const Environment& environment) {
    Clock::setSource(environment.clock);
    FileSearch::GetInstance()->setFolders(environment.packageFolder, environment.writableFolder);
    director().setFrameSize(environment.frameSize);
    director().setDesignSize(fitDesignSize(environment.frameSize));
    director().setEdgeColor(kWindowEdge);
    director().setAudio(environment.audio);
    Random::shared().seed(static_cast<std::uint64_t>(Clock::nowMs() / kMsPerSecond));

    // Made now because it tells the stage whether buttons click.
    SoundPlayerUtils::getInstance();
    registerWidgetTypes(CCBFileController::GetInstance()->library());
    installFeatures();
    openers().logoScene();
}

void AppDelegate::enterBackground() {
    director().pause();
    Audio& audio = director().audio();
    audio.pauseAllEffects();
    if (audio.isMusicPlaying()) audio.pauseMusic();
    LocalPushManager::sharedManager()->registerRefillablePushes();
    LocalPushManager::sharedManager()->registerDormancyUserPush();
}

void AppDelegate::enterForeground() {
    director().resume();
    director().audio().resumeMusic();
    director().audio().resumeAllEffects();
}

}  // namespace pennant
