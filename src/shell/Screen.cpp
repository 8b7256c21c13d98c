#include "shell/Screen.h"

#include "shell/CommonController.h"
#include "shell/Indicator.h"
#include "stage/Director.h"

namespace pennant {

Screen::Screen() {
    addChild(make<CommonController>());
}

Screen* Screen::running() {
    const Scene* scene = director().runningScene();
    return scene ? scene->firstChildOfType<Screen>() : nullptr;
}

Scene* Screen::makeScene(JSONNode answer) {
    answer_ = std::move(answer);
    auto* scene = make<Scene>();
    scene->addChild(this);
    Indicator::addTo(*scene);
    return scene;
}

void Screen::show(JSONNode answer) {
    director().replaceScene(makeScene(std::move(answer)));
}

// Not in onEnter: a request sent during the set-up must find the scene's indicator listening.
void Screen::onEnterTransitionDidFinish() {
    LayoutOwner::onEnterTransitionDidFinish();
    declareBindings(bindings());
    loadLayout();
    fill(std::exchange(answer_, JSONNode()));
    onOpened();
}

}  // namespace pennant
