#pragma once

namespace pennant {

class LoaderLibrary;

/// Adds the game's own 57 node types, with their layout properties, to the stage's standard ones.
void registerWidgetTypes(LoaderLibrary& library);

}  // namespace pennant
