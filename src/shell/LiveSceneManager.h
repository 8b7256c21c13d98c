#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Object.h"
#include "base/Singleton.h"
#include "model/LiveSceneIndex.h"
#include "shell/BackGround.h"

namespace pennant {

class TopBar;
enum class ModeType;

/// Moves from screen to screen in Live mode and on the way to mode selection, and holds what those screens share.
class LiveSceneManager : public MySingleton<LiveSceneManager>, public virtual Trackable {
public:
    /// The tag of the coupon's controller in the running scene.
    static constexpr int kDeepLinkTag = 100;

    LiveSceneManager();
    ~LiveSceneManager() override;

    LiveSceneIndex getCurrentSceneIndex() const { return current_; }

    /// Sends the screen's request, if it has one, and switches when the answer has come.
    void moveSceneByRequestServer(LiveSceneIndex index);
    /// Builds the screen from the kept answer; it takes over at the end of the frame.
    void moveScene(LiveSceneIndex index);
    void moveMainScene() { moveSceneByRequestServer(LiveSceneIndex::Main); }
    /// Opens the main screen at once if the kept answer is still its own, and else asks for a new one.
    void returnToMainScene();
    /// Turns the shop, if that is running, to its cash category.
    void moveCash();
    /// The back key outside general-manager mode.
    void keyBackClicked();

    /// Fetches the inbox count and then, unless `onlyRefreshInBox`, switches to mode selection.
    void requestSelectMode(bool onlyRefreshInBox);
    /// Makes it the current mode and stores it.
    void saveLastMode(ModeType mode);
    /// Sends the coupon that the game was opened with, if one is waiting.
    void requestDeepLink();

    /// The bar that is carried from screen to screen, made on first use.
    TopBar& topBar();

    /// The last screen's answer, which the next screen is built from.
    JSONNode keptAnswer;
    /// How far the backdrop has drifted; empty until the first screen shows it.
    std::optional<BgData> bgData;

private:
    void processMain(const JSONNode& answer);
    void processSelectModeForMain();
    bool processErrorMain(const std::string& code);
    void processForBack(LiveSceneIndex next);
    void popSceneForBack();

    LiveSceneIndex current_ = LiveSceneIndex::SelectMode;
    std::vector<LiveSceneIndex> backStack_;
    JSONNode mainAnswer_;
    bool clickedBack_ = false;
    Ref<TopBar> topBar_;
};

/// Short for `*LiveSceneManager::GetInstance()`.
LiveSceneManager& liveSceneMgr();

}  // namespace pennant
