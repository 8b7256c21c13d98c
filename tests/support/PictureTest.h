#pragma once

#include <filesystem>
#include <memory>

#include "stage/Renderer.h"
#include "tests/support/StageTest.h"

namespace pennant {

/// A stage fixture that can draw, and has a package and a writable folder of its own.
class PictureTest : public StageTest {
protected:
    PictureTest();
    ~PictureTest() override;

    /// Draws the stage. If PENNANT_PICTURES names a folder, the picture is also saved there under the test's name.
    void render();
    /// Draws one frame as the window does, leaving out what is not ready for it.
    void renderFrame();
    /// The last picture's colour at a world point, as 0xRRGGBB.
    uint32_t pixelAt(float x, float y) const;
    const Image& picture() const { return picture_; }
    Renderer& renderer() { return *renderer_; }

    const std::filesystem::path& folder() const { return folder_; }
    /// Puts a PNG file of so many points into the package; `paint` is asked for each pixel, from the top left.
    void addImage(const std::string& path, Size size, const std::function<Rgba(Vec2 point)>& paint) const;
    void addImage(const std::string& path, Size size, Color color = kWhite) const;

private:
    /// The GL context of the stage's frame size, made at the first drawing.
    void makeContext();
    struct GlContext;

    std::filesystem::path folder_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Renderer> renderer_;
    Image picture_;
};

/// Matches 0xRRGGBB within a few steps in each channel.
MATCHER_P(IsColor, rgb, "") {
    *result_listener << fmt::format("{:06X} against {:06X}", arg, rgb);
    const Color actual = Color::hex(arg), expected = Color::hex(rgb);
    return std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b) <= 9;
}

}  // namespace pennant
