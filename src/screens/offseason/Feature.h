#pragma once

namespace pennant {

class SceneTable;
struct Openers;

/// Adds this folder's screens and fills its openers.
void registerOffseasonFeature(SceneTable& scenes, Openers& open);

}  // namespace pennant
