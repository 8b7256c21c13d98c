#pragma once

#include <filesystem>

#include "base/Clock.h"
#include "stage/Geometry.h"

namespace pennant {

class Audio;

/// The application's life, as its host reports it. All on the rendering thread.
namespace AppDelegate {

/// The host steps the director this often.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

/// What the host provides besides `Host`.
struct Environment {
    /// In pixels.
    Size frameSize;
    std::filesystem::path packageFolder;
    std::filesystem::path writableFolder;
    Clock::Source clock;
    Audio* audio = nullptr;
};

/// Sets the game up and asks for its first scene. The host must be installed.
void launch(const Environment& environment);
void enterBackground();
void enterForeground();

/// The smallest size with the frame's aspect ratio that holds 960 × 640 points.
Size fitDesignSize(Size frameSize);

}  // namespace AppDelegate
}  // namespace pennant
