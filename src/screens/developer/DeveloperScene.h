#pragma once

#include <string>

#include "shell/Screen.h"

namespace pennant {

/// Base of the test scenes: one layout, every touch that no button takes, and the button that leads to the logo.
class DeveloperScene : public Screen {
public:
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    explicit DeveloperScene(std::string layoutPath);

private:
    void loadLayout() override { loadRoot(layoutPath_); }

    std::string layoutPath_;
};

}  // namespace pennant
