#include "app/AppDelegate.h"

#include <malloc.h>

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
/// Pictures take megabytes each and come and go with the screens. Buffers this large are mapped from the system
/// and handed back whole when freed; left to itself, the allocator raises that line as such buffers are freed and
/// then serves later pictures from a heap that keeps the size of its busiest moment.
constexpr int kMappedAllocationBytes = 1 << 20;

}  // namespace

Size AppDelegate::fitDesignSize(Size frameSize) {
    const float scaleX = frameSize.width / kBaseDesignSize.width;
    const float scaleY = frameSize.height / kBaseDesignSize.height;
    if (scaleX > scaleY) return {kBaseDesignSize.width * (scaleX / scaleY), kBaseDesignSize.height};
    return {kBaseDesignSize.width, kBaseDesignSize.height * (scaleY / scaleX)};
}

void AppDelegate::launch(const Environment& environment) {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
#endif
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
