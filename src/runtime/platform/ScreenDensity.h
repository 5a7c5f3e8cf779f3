#pragma once

namespace runtime::platform {

// What a backend says about the pixels the stage is shown on: how many of
// them make an inch. The game module measures the screen's diagonal with it
// (stage pixels / dots per inch).
class ScreenDensity {
public:
    // Assumed when the display reports no usable density: an ordinary desktop monitor's.
    static constexpr double FALLBACK_DPI = 96;
    // The range of densities real screens have, from a wall projection
    // (about 20) to the densest phone panels (well under 1000).
    static constexpr double MIN_DPI = 20;
    static constexpr double MAX_DPI = 1000;

    virtual ~ScreenDensity() = default;

    // Dots per inch of the stage's pixels; always within MIN_DPI..MAX_DPI.
    virtual double dpi() const = 0;

    // Whether `reported` is a density a real screen can have (NaN never is).
    static bool plausible(double reported) { return reported >= MIN_DPI && reported <= MAX_DPI; }
    // `reported` when it is plausible, else FALLBACK_DPI.
    static double orFallback(double reported) { return plausible(reported) ? reported : FALLBACK_DPI; }
};

}  // namespace runtime::platform
