#pragma once

namespace pennant {

/// Ties the shell to the API client and every feature to the shell. Called once per launch, before the first scene.
void installFeatures();

}  // namespace pennant
