/*
 * Stores the layout path for loadLayout and wires the button that leaves a test scene.
 */
#include "screens/developer/DeveloperScene.h"

#include "shell/Openers.h"

namespace pennant {

DeveloperScene::DeveloperScene(std::string layoutPath) : layoutPath_(std::move(layoutPath)) {
    bindings().button("cbGotoLogoScene", [] { openers().logoScene(); });
    setTouchEnabled(true);
}

}  // namespace pennant
