/*
 * Runs the game in real time in a window. Each turn of the loop passes SDL's events on, takes as
 * many fixed steps as the clock asks for, draws once and sleeps until the next step is due. The
 * left mouse button acts as a single finger, and mouse positions go through toWorld before the
 * game gets them. While the window is minimised the game is in the background and the loop just
 * waits for events.
 */
#include "hosts/desktop/WindowedGame.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "app/AppDelegate.h"
#include "base/Log.h"
#include "hosts/common/SystemClock.h"
#include "hosts/desktop/DesktopGame.h"
#include "hosts/desktop/Window.h"
#include "stage/Director.h"
#include "stage/Renderer.h"
#include "stage/TextInput.h"

namespace pennant {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / AppDelegate::kFramesPerSecond;
/// A machine that falls further behind than this plays slower instead of skipping more.
constexpr int kMostStepsPerPicture = 4;
// The mouse is one finger, so its press, moves, release and cancellation must all carry the same
// id.
constexpr int kFinger = 0;

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open {}: {}", url, SDL_GetError());
}

// SDL sends SDL_TEXTINPUT events only between these two calls, so typed text reaches the game just
// while it wants a keyboard.
void switchKeyboard(bool open, const Rect&) {
    if (open) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

class WindowedGame {
public:
    explicit WindowedGame(const GameOptions& options)
        : game_(options, {.clock = systemClock(), .openUrl = openInBrowser}),
          window_(options.size, Window::Kind::OnScreen) {
        // The window has to exist by now, because the game starts with the size of its surface in
        // pixels, which can differ from the size asked for.
        game_.launch(window_.pixelSize());
        // SDL turns text input on by itself when video starts on a desktop; it stays off until a
        // text field asks for it.
        SDL_StopTextInput();
        TextInput::GetInstance()->setKeyboardSwitch(switchKeyboard);
    }

    void run() {
        auto nextStep = SteadyClock::now();
        while (!director().hasQuit()) {
            SDL_Event event;
            while (minimised_ && !director().hasQuit() && SDL_WaitEvent(&event)) handle(event);
            while (SDL_PollEvent(&event)) handle(event);

            // The step is fixed whatever the display's rate, because match playback counts frames.
            const auto now = SteadyClock::now();
            // Limits the backlog to three frames before now. The loop below then steps at now
            // minus 3, 2, 1 and 0 frames, which makes four steps, and leaves nextStep one frame
            // ahead. A long wait while minimised is cut short in the same way.
            nextStep = std::max(nextStep, now - (kMostStepsPerPicture - 1) * kFrameTime);
            // At least one step is taken for each picture, even if the thread woke a little early.
            do {
                game_.step();
                nextStep += kFrameTime;
            } while (nextStep <= now);
            draw();
            // Returns at once when drawing took longer than the time left.
            std::this_thread::sleep_until(nextStep);
        }
    }

private:
    void draw() {
        const PixelSize size = window_.pixelSize();
        // Set again for each picture, so a resized window needs no handling of its own.
        director().setFrameSize({static_cast<float>(size.width), static_cast<float>(size.height)});
        renderer_.record(director());
        // When nothing has changed, the window goes on showing the last picture.
        if (renderer_.submit()) window_.present();
    }

    // Mouse positions come in window units. They are scaled to pixels first, the unit in which the
    // director was given its frame size.
    Vec2 toWorld(int x, int y) const {
        return director().toWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * window_.pixelDensity());
    }

    void handle(const SDL_Event& event) {
        InputDispatcher& input = director().input();
        switch (event.type) {
            case SDL_QUIT: return director().quit();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_KEYDOWN: return handleKey(event.key);
            case SDL_TEXTINPUT: return TextInput::GetInstance()->insertText(event.text.text);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION:
                // Motion without the left button held is mere hovering and would be no touch.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    input.touchMoved(kFinger, toWorld(event.motion.x, event.motion.y));
                return;
            case SDL_MOUSEWHEEL:
                return input.wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY),
                                   {event.wheel.preciseX, event.wheel.preciseY});
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_PRESSED) {
            director().input().touchBegan(kFinger, toWorld(event.x, event.y));
        } else {
            director().input().touchEnded(kFinger, toWorld(event.x, event.y));
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        TextInput& text = *TextInput::GetInstance();
        switch (event.keysym.sym) {
            case SDLK_ESCAPE:
                // Holding Esc goes back once, whereas a held Backspace goes on deleting.
                if (!event.repeat) game_.backKey();
                return;
            case SDLK_BACKSPACE: return text.deleteBackward();
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return text.finish();
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        // A window that was covered or resized may have lost its picture.
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Without this the renderer could find nothing changed and skip the drawing that the
            // window now needs.
            renderer_.forgetPicture();
        }
        // SDL also reports a restored window when a maximised one returns to its normal size. The
        // minimised_ flag keeps that from counting as a return, so each move to the background is
        // paired with one to the foreground.
        const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            // The button's release may never reach a minimised window, so a touch in progress is
            // ended here.
            director().input().touchCancelled(kFinger);
            AppDelegate::enterBackground();
        } else if (returns && minimised_) {
            minimised_ = false;
            AppDelegate::enterForeground();
        }
    }

    // Members are destroyed from the last to the first: the renderer goes while the window's
    // context still exists, and the game goes last.
    DesktopGame game_;
    Window window_;
    Renderer renderer_;
    bool minimised_ = false;
};

}  // namespace

void playInWindow(const GameOptions& options) {
    WindowedGame(options).run();
}

}  // namespace pennant
