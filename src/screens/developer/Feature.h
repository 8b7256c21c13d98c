#pragma once

namespace pennant {

class SceneTable;
struct Openers;

/// Adds this folder's screens and fills its openers.
void registerDeveloperFeature(SceneTable& scenes, Openers& open);

/// Whether this build was made with the developer scenes.
bool hasDeveloperScenes();

}  // namespace pennant
