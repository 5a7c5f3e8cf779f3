#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "runtime/events/PointerMirror.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace runtime::platform {

// The program's real window: a resizable, high-DPI aware SDL2 window that
// shows the stage's pixels (through a streaming texture when a GPU renderer
// is there, else by copying them into the window's own surface, which costs
// far less than a software-rasterised texture) and turns SDL's input
// into the runtime's notices. Everything it reports is in drawable pixels
// (the window's size in points times its pixel density).
//
// The mouse is touch point 0 (with Ctrl-drag adding a mirrored point 1, see
// PointerMirror); fingers are touch points 2 and up, numbered in landing
// order. SDL's synthetic mouse events for fingers are dropped. While the
// button is down the mouse is captured, so moves and the release arrive even
// outside the window.
class SdlWindow {
public:
    using Phase = events::PointerMirror::Phase;

    struct Handlers {
        std::function<void(Phase phase, int pointerId, double x, double y)> pointer;
        std::function<void(int pixelWidth, int pixelHeight)> resized;
        std::function<void(bool active)> activation;
        // Text typed or committed by an input method, and the composition in
        // progress (empty when it ends).
        std::function<void(const std::string& text)> textInput;
        std::function<void(const std::string& text)> textEditing;
        // Text pasted from the clipboard (Ctrl+V, Shift+Insert) while text input is on.
        std::function<void(const std::string& text)> paste;
        // Key notices with the runtime's key codes (ENTER 13, BACKSPACE 8, ...).
        std::function<void(int keyCode, bool down)> key;
        std::function<void()> quit;
        // The window's content was lost (uncovered, restored) and must be shown again.
        std::function<void()> exposed;
    };

    static constexpr int FIRST_FINGER_ID = 2;
    static constexpr int DEFAULT_WIDTH = 640;
    static constexpr int DEFAULT_HEIGHT = 960;

    // Opens the window at `width` by `height` points, or, when either is 0,
    // at 640 by 960 where the display's usable area holds that and else at
    // the largest 2:3 size it holds; throws std::runtime_error with SDL's
    // message when the video system or the window cannot start.
    SdlWindow(int width, int height, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int pixelWidth() const { return drawableWidth; }
    int pixelHeight() const { return drawableHeight; }
    // Drawable pixels per window point (2 on a doubled display).
    double pixelRatio() const;
    // Dots per inch of the display the window is on (its diagonal density),
    // read again when the window moves or is resized; ScreenDensity's
    // fallback when the display reports none or an impossible one.
    double displayDpi() const { return dpi; }

    // Shows a frame of premultiplied 32-bit ARGB pixels (Cairo's image
    // format); a frame of another size than the window is scaled to fit.
    void present(const std::uint8_t* pixels, int width, int height, int stride);

    // Delivers every pending event; waits up to timeoutMs for the first one
    // (0 = do not wait). Returns false once the user asked to quit.
    bool pumpEvents(Handlers& handlers, int timeoutMs = 0);

    // Text input on, with the input method's candidate window placed by a
    // rectangle in drawable pixels; off again.
    void startTextInput(double x, double y, double width, double height);
    void stopTextInput();
    bool textInputActive() const { return textInputOn; }

    // Smooth (linear) or nearest scaling when a frame has to be scaled.
    void setSmoothScaling(bool smooth);

    // The runtime's key code for an SDL key code, 0 when it has none.
    static int keyCodeOf(std::int32_t sdlKey);

private:
    void presentToSurface(const std::uint8_t* pixels, int width, int height, int stride);
    void handle(const SDL_Event& event, Handlers& handlers);
    void refreshSize(Handlers* handlers);
    void refreshDensity();
    void setActive(bool active, Handlers& handlers);
    int fingerIdOf(std::int64_t fingerId, bool landing);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null: frames go to the window's surface
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    double dpi = 0;
    bool fallbackLogged = false;
    bool active = true;
    bool quitRequested = false;
    bool textInputOn = false;
    bool smooth = true;
    Handlers* current = nullptr;
    events::PointerMirror mirror;
    std::map<std::int64_t, int> fingers;
};

}  // namespace runtime::platform
