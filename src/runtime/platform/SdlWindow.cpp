#include "runtime/platform/SdlWindow.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <stdexcept>
#include <system_error>

#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/ScreenDensity.h"

namespace runtime::platform {

namespace {

bool ctrlHeld() { return (SDL_GetModState() & KMOD_CTRL) != 0; }

// Whether an OpenGL renderer runs on a software rasteriser (Mesa's, as on a
// display without a GPU), read from the driver's own name for itself.
bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER_NAME));
    if (!name) return false;
    const std::string text(name);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (text.find(soft) != std::string::npos) return true;
    }
    return false;
}

// Whether this machine has a GPU the window could draw with: a render node
// of the kernel's graphics drivers that this process may open. Without one,
// every OpenGL renderer is a software rasteriser, and merely creating one
// starts its threads and maps its memory for the rest of the run.
bool hasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD") &&
            ::access(entry.path().c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return false;
}

// The window a run opens without a size: a phone-like 640 by 960 points
// where the display's usable area (the screen less its panels) holds it,
// else the largest window of the same 2:3 shape that it holds.
void fitDefaultSize(int& width, int& height) {
    width = SdlWindow::DEFAULT_WIDTH;
    height = SdlWindow::DEFAULT_HEIGHT;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (usable.w >= width && usable.h >= height) return;
    const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
    width = std::max(1, int(std::floor(width * scale)));
    height = std::max(1, int(std::floor(height * scale)));
}

}  // namespace

SdlWindow::SdlWindow(int width, int height, const std::string& title)
    : mirror([this](Phase phase, int id, double x, double y) {
          if (current && current->pointer) current->pointer(phase, id, x, y);
      }) {
    // Fingers arrive as finger events only; the mouse never becomes a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's surface is the windowing system's own, not a texture
    // drawn through a renderer behind our back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Could not start the video system: ") + SDL_GetError());
    }
    if (width <= 0 || height <= 0) fitDefaultSize(width, height);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                              std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::string message = std::string("Could not open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(message);
    }
    // Frames are drawn in memory, so a GPU only helps if it is a real one:
    // a software OpenGL rasteriser (a display without a GPU) costs far more
    // per frame than copying the pixels into the window's own surface. The
    // path is chosen before any renderer exists, so without a GPU no GL
    // context is ever made; a display that still gives a software one (a
    // GPU the display server does not use) is caught after the fact.
    if (hasRenderNode()) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    else loop::DebugConsole::write("window: no GPU; frames go straight to the window's surface");
    if (renderer && rendersInSoftware(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        loop::DebugConsole::write("window: no GPU renderer; frames go straight to the window's surface");
    }
    if (!renderer && !SDL_GetWindowSurface(window)) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            std::string message = std::string("Could not draw into the window: ") + SDL_GetError();
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error(message);
        }
    }
    SDL_StopTextInput();  // SDL starts with text input on; fields turn it on when focused
    refreshSize(nullptr);
    refreshDensity();
}

SdlWindow::~SdlWindow() {
    if (textInputOn) SDL_StopTextInput();
    SDL_CaptureMouse(SDL_FALSE);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlWindow::pixelRatio() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w > 0 ? static_cast<double>(drawableWidth) / w : 1.0;
}

void SdlWindow::refreshSize(Handlers* handlers) {
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    else SDL_GetWindowSizeInPixels(window, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    if (w == drawableWidth && h == drawableHeight) return;
    drawableWidth = w;
    drawableHeight = h;
    if (handlers && handlers->resized) handlers->resized(w, h);
}

void SdlWindow::refreshDensity() {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) diagonal = 0;
    dpi = ScreenDensity::orFallback(diagonal);
    if (!ScreenDensity::plausible(diagonal) && !fallbackLogged) {
        fallbackLogged = true;
        char line[160];
        std::snprintf(line, sizeof line, "window: display %d reports no usable pixel density (%g dpi); assuming %g dpi",
                      display, static_cast<double>(diagonal), ScreenDensity::FALLBACK_DPI);
        loop::DebugConsole::write(line);
    }
}

void SdlWindow::setSmoothScaling(bool on) {
    smooth = on;
    if (texture) SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void SdlWindow::present(const std::uint8_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0) return;
    if (!renderer) {
        presentToSurface(pixels, width, height, stride);
        return;
    }
    if (!texture || textureWidth != width || textureHeight != height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture) return;  // the frame is dropped; the next one tries again
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        textureWidth = width;
        textureHeight = height;
    }
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &target, &pitch) == 0) {
        const int rowBytes = width * 4;
        for (int row = 0; row < height; ++row) {
            std::copy_n(pixels + static_cast<std::size_t>(row) * stride, rowBytes,
                        static_cast<std::uint8_t*>(target) + static_cast<std::size_t>(row) * pitch);
        }
        SDL_UnlockTexture(texture);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void SdlWindow::presentToSurface(const std::uint8_t* pixels, int width, int height, int stride) {
    // Valid until the window is resized; SDL hands out a new one then.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;  // the frame is dropped; the next one tries again
    const Uint32 format = surface->format->format;
    const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (sameLayout && surface->w == width && surface->h == height) {
        // The usual case: the frame is the window's size. Opaque frames need
        // no unpremultiplying, so the rows are copied as they are.
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const int rowBytes = width * 4;
        for (int row = 0; row < height; ++row) {
            std::copy_n(pixels + static_cast<std::size_t>(row) * stride, rowBytes,
                        static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        // A frame of another size (the window was just resized): scaled to fit.
        const Uint32 frameFormat = sameLayout ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height, 32,
                                                                stride, frameFormat);
        if (!frame) return;
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        if (!(smooth && sameLayout && SDL_SoftStretchLinear(frame, nullptr, surface, nullptr) == 0)) {
            SDL_BlitScaled(frame, nullptr, surface, nullptr);
        }
        SDL_FreeSurface(frame);
    }
    SDL_UpdateWindowSurface(window);
}

bool SdlWindow::pumpEvents(Handlers& handlers, int timeoutMs) {
    current = &handlers;
    SDL_Event event;
    bool first = timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) == 1 : SDL_PollEvent(&event) == 1;
    while (first) {
        handle(event, handlers);
        first = SDL_PollEvent(&event) == 1;
    }
    current = nullptr;
    return !quitRequested;
}

void SdlWindow::startTextInput(double x, double y, double width, double height) {
    const double ratio = pixelRatio();
    SDL_Rect rect{static_cast<int>(x / ratio), static_cast<int>(y / ratio), static_cast<int>(width / ratio),
                  static_cast<int>(height / ratio)};
    SDL_SetTextInputRect(&rect);
    if (!textInputOn) SDL_StartTextInput();
    textInputOn = true;
}

void SdlWindow::stopTextInput() {
    if (textInputOn) SDL_StopTextInput();
    textInputOn = false;
}

void SdlWindow::setActive(bool on, Handlers& handlers) {
    if (on == active) return;
    active = on;
    if (handlers.activation) handlers.activation(on);
}

int SdlWindow::fingerIdOf(std::int64_t fingerId, bool landing) {
    auto found = fingers.find(fingerId);
    if (found != fingers.end()) return found->second;
    if (!landing) return -1;
    int id = FIRST_FINGER_ID;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; });
        if (!taken) break;
    }
    fingers[fingerId] = id;
    return id;
}

void SdlWindow::handle(const SDL_Event& event, Handlers& handlers) {
    const double ratio = pixelRatio();
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            if (handlers.quit) handlers.quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // Before the size: the resize notice re-lays out, and may measure the screen.
                    refreshDensity();
                    refreshSize(&handlers);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    refreshDensity();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    if (handlers.exposed) handlers.exposed();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A release that will never come (the window lost the
                    // pointer mid-drag) must still end the drag.
                    if (mirror.buttonDown()) {
                        SDL_CaptureMouse(SDL_FALSE);
                        mirror.mouseUp(mirror.mouseX(), mirror.mouseY());
                    }
                    setActive(false, handlers);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false, handlers);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true, handlers);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            SDL_CaptureMouse(SDL_TRUE);
            mirror.mouseDown(event.button.x * ratio, event.button.y * ratio, ctrlHeld());
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mirror.mouseMove(event.motion.x * ratio, event.motion.y * ratio, ctrlHeld());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            SDL_CaptureMouse(SDL_FALSE);
            mirror.mouseUp(event.button.x * ratio, event.button.y * ratio);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool landing = event.type == SDL_FINGERDOWN;
            const int id = fingerIdOf(event.tfinger.fingerId, landing);
            if (id < 0) break;
            const double x = event.tfinger.x * drawableWidth;
            const double y = event.tfinger.y * drawableHeight;
            const Phase phase = landing ? Phase::DOWN : event.type == SDL_FINGERUP ? Phase::UP : Phase::MOVE;
            if (event.type == SDL_FINGERUP) fingers.erase(event.tfinger.fingerId);
            if (handlers.pointer) handlers.pointer(phase, id, x, y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode sym = event.key.keysym.sym;
            if (sym == SDLK_LCTRL || sym == SDLK_RCTRL) mirror.ctrlChanged(event.type == SDL_KEYDOWN);
            const bool down = event.type == SDL_KEYDOWN;
            if (down && textInputOn && handlers.paste) {
                const Uint16 mod = event.key.keysym.mod;
                const bool pasteKeys = (sym == SDLK_v && (mod & KMOD_CTRL)) || (sym == SDLK_INSERT && (mod & KMOD_SHIFT));
                if (pasteKeys) {
                    if (char* clip = SDL_GetClipboardText()) {
                        std::string text = clip;
                        SDL_free(clip);
                        if (!text.empty()) handlers.paste(text);
                    }
                    break;
                }
            }
            const int code = keyCodeOf(sym);
            if (code != 0 && handlers.key) handlers.key(code, down);
            break;
        }
        case SDL_TEXTINPUT:
            if (handlers.textInput) handlers.textInput(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (handlers.textEditing) handlers.textEditing(event.edit.text);
            break;
        default:
            break;
    }
}

int SdlWindow::keyCodeOf(std::int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return '0' + (sdlKey - SDLK_0);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return 112 + (sdlKey - SDLK_F1);
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return 97 + (sdlKey - SDLK_KP_1);
    switch (sdlKey) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_KP_0: return 96;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return 0;
    }
}

}  // namespace runtime::platform
