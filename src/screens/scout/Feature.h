#pragma once

namespace pennant {

class SceneTable;
struct Openers;

/// Adds this folder's screens and fills its openers.
void registerScoutFeature(SceneTable& scenes, Openers& open);

}  // namespace pennant
