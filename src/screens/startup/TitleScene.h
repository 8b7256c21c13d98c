#pragma once

#include <memory>
#include <string>

#include "shell/CommonScene.h"

namespace pennant {

class HeldLayout;
class ResourceUpdateController;

/// Checks the device, brings the resources up to date and runs the sign-in. Its answer is the resource list.
class TitleScene : public CommonScene {
public:
    TitleScene();
    ~TitleScene() override;

    /// Shows how far the download has come.
    void update(float dt) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    // In the order in which they run.
    void endAniCallback();
    void checkIpod4Warning();
    void processStartUp(const JSONNode& answer);
    void checkConfirmResourceDownload();
    void startResourceDownload();
    void finishedResourceDownload();
    void finishedCheckAuth();

    void setVisibleLoginBtnAndStatus(bool buttonsVisible);
    void setStatusLabel(const std::string& status);

    /// Null when the answer had no list.
    Ref<ResourceUpdateController> resources_;
    bool firstDownload_ = false;
    /// The question's layout, read while the opening plays, until the download starts.
    std::unique_ptr<HeldLayout> heldQuestion_;

    View platformButton_;
    View guestButton_;
    View progressTrack_;
    View progress_;
    View status_;
    View statusShadow_;
    View buildNumber_;
    View clientVersion_;
    View spinner_;
};

}  // namespace pennant
