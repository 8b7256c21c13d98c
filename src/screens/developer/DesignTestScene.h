#pragma once

#include "shell/CommonScene.h"

namespace pennant {

/// The first scene of a developer's launch: fetches their layouts from the layout server and opens their test scene.
class DesignTestScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void loadLayout() override;
    void fill(const JSONNode& /*answer*/) override {}

    void onClickedGameBtn();
    void processAuth(const JSONNode& answer);
    bool processError(const std::string& code);
    /// Only the first choice counts.
    void synchronise(const std::string& account, Callback<> onComplete = {});
    void showProgress(int done, int total);

    View count_;
    View bar_;
    View failure_;
    bool chosen_ = false;
};

}  // namespace pennant
