/*
 * Lets a test draw the stage without a window and examine the pixels. The constructor points
 * FileSearch at a fresh temporary folder, into which addImage writes PNG files, and the destructor
 * deletes it. The GL context waits for the first render or renderFrame, and both leave their
 * pixels in picture_. pixelAt reads that copy, so it reports the stage as last drawn, not as it
 * stands now.
 */
#include "tests/support/PictureTest.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <stdexcept>

#include "base/Files.h"
#include "stage/FileSearch.h"
#include "stage/Texture.h"

namespace pennant {

/// An OpenGL ES 2 context that needs no display.
struct PictureTest::GlContext {
    explicit GlContext(Size frame) {
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        const EGLint size[] = {EGL_WIDTH, static_cast<int>(frame.width), EGL_HEIGHT, static_cast<int>(frame.height),
                               EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configCount = 0;
        eglInitialize(display, nullptr, nullptr);
        eglChooseConfig(display, wanted, &config, 1, &configCount);
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        if (!context || !eglMakeCurrent(display, surface, surface, context)) throw std::runtime_error("No GL context");
    }
    ~GlContext() {
        // EGL puts off destroying a context or surface that is still current, so both are released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

    // Member initialisers run before the constructor body, so the display is there for
    // eglInitialize.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

// context_ is declared before renderer_, so the renderer is destroyed while the GL context still
// exists.
PictureTest::PictureTest() : renderer_(std::make_unique<Renderer>()) {
    // mkdtemp overwrites the six X's in place with the folder's real name, so it needs a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "pennant-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    folder_ = pattern;
    FileSearch::GetInstance()->setFolders(folder_ / "package", folder_ / "writable");
}

PictureTest::~PictureTest() {
    std::filesystem::remove_all(folder_);
}

void PictureTest::makeContext() {
    // The surface keeps the frame size of this moment; a test that wants another size sets it
    // before it first draws.
    if (!context_) context_ = std::make_unique<GlContext>(director().frameSize());
}

void PictureTest::renderFrame() {
    makeContext();
    renderer_->record(director());
    renderer_->submit();
    picture_ = renderer_->readPixels();
}

void PictureTest::render() {
    makeContext();
    renderer_->drawWhole(director());
    picture_ = renderer_->readPixels();
    if (const char* gallery = std::getenv("PENNANT_PICTURES")) {
        // The suite is not part of the name, so a second render in one test overwrites the first
        // one's file.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(writeFile(std::filesystem::path(gallery) / (name + ".png"), picture_.encodePng()));
    }
}

uint32_t PictureTest::pixelAt(float x, float y) const {
    const Rect viewport = director().viewport();
    // Both axes use the one scale taken from the heights. Picture rows count from the top and
    // world y from the bottom: in a picture 640 high, at scale 1 and with the viewport at the
    // origin, y = 105 reads row 534.
    const Vec2 place = viewport.origin() + Vec2{x, y} * (viewport.height / director().designSize().height);
    const uint8_t* pixel = picture_.at(static_cast<int>(place.x), picture_.height - 1 - static_cast<int>(place.y));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void PictureTest::addImage(const std::string& path, Size size, const std::function<Rgba(Vec2)>& paint) const {
    Image image(static_cast<int>(size.width * Texture::kPixelsPerPoint),
                static_cast<int>(size.height * Texture::kPixelsPerPoint));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The half moves the sample to the pixel's centre, and the division turns pixels back
            // into points.
            const auto [r, g, b, a] = paint(Vec2{x + 0.5f, y + 0.5f} / Texture::kPixelsPerPoint);
            // Colours are stored multiplied by alpha: red 200 at alpha 128 becomes 100. The plus
            // promotes alpha to int, because std::array deduces one type for its four elements.
            std::ranges::copy(std::array{r * a / 255, g * a / 255, b * a / 255, +a}, image.at(x, y));
        }
    }
    ASSERT_TRUE(writeFile(folder_ / "package" / path, image.encodePng()));
}

void PictureTest::addImage(const std::string& path, Size size, Color color) const {
    addImage(path, size, [color](Vec2) { return Rgba::of(color); });
}

}  // namespace pennant
