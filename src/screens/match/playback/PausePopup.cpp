/*
 * Ties the playback's pause flag to the life of the popup: setUp sets it and onClosed clears it,
 * so a touch and the back key need only close the popup.
 */
#include "screens/match/playback/PausePopup.h"

#include "screens/match/playback/GamePlayScene.h"

namespace pennant {

namespace {

void setPaused(bool isPaused) {
    // Does nothing when the current screen is not the playback.
    if (auto* playback = Screen::current<GamePlayScene>()) playback->setTouchedAndroidBackBtn(isPaused);
}

}  // namespace

void PausePopup::toggle() {
    if (auto* popup = findOpen<PausePopup>()) {
        popup->closePopup();
    } else {
        openPopup<PausePopup>();
    }
}

bool PausePopup::onTouchBegan(const Touch&) {
    closePopup();
    return true;
}

void PausePopup::setUp() {
    setPaused(true);
}

void PausePopup::onClosed() {
    setPaused(false);
}

}  // namespace pennant
