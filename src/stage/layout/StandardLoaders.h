#pragma once

namespace pennant {

class LoaderLibrary;

/// Registers the stage's own node types with the properties that layouts may set on them.
void registerStandardTypes(LoaderLibrary& library);

}  // namespace pennant
