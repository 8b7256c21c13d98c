#pragma once

#include <string>

#include "base/Callback.h"

namespace pennant {

class Popup;

// Message boxes in the form of the current mode. Each closes before it calls back.

/// `showMessage(text(kSaved), {this, [this] { leaveTo(SceneIndex::Main); }})`.
Popup* showMessage(const std::string& message, Callback<> onOk = {});
Popup* askYesNo(const std::string& question, Callback<> onYes, Callback<> onNo = {});
/// A message whose OK ends the game.
Popup* showFinalMessage(const std::string& message);

/// Whether general-manager mode runs, as opposed to Live mode, mode selection and the start-up screens.
bool isManagerMode();

}  // namespace pennant
