#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class DisplayObject;
class PixelBuffer;
}

namespace art {

class ArtLibrary;

// Renders art symbols into pictures for people to look at: one frame of a
// symbol, all its frames side by side, or a contact sheet of many symbols
// with their names. Drawn with the same renderer as the screen.
class ArtSheet {
public:
    struct Options {
        double scale = 2;                         // pixels per design unit
        std::optional<std::uint32_t> background;  // 0xRRGGBB; none: a checkered pattern
        double cellWidth = 120, cellHeight = 120; // contact sheet cells, design units
        int columns = 0;                          // contact sheet columns; 0 picks about a square
        double margin = 8;                        // around a single picture, design units
    };

    // Which frame of a symbol to draw.
    struct FrameChoice {
        int frame = 1;
        std::string label;  // when set, the labelled frame
    };

    ArtSheet() = delete;

    // One frame of one symbol, framed by its bounds plus the margin. Throws
    // ArtLibraryError for a name the library lacks, ClipLabelError for an
    // unknown label.
    static std::shared_ptr<runtime::display::PixelBuffer> renderSymbol(const ArtLibrary& library,
                                                                       const std::string& name,
                                                                       const FrameChoice& choice, const Options& options);

    // Every frame of a symbol, left to right, each captioned with its number
    // and label.
    static std::shared_ptr<runtime::display::PixelBuffer> renderAllFrames(const ArtLibrary& library,
                                                                          const std::string& name,
                                                                          const Options& options);

    // A grid of chosen frames of one symbol, all drawn at one scale in cells
    // of the options' size, each captioned with its frame number and label.
    // `prepare`, when given, runs on the clip after it went to each frame and
    // before it is drawn. Throws std::out_of_range for a frame the symbol
    // lacks.
    static std::shared_ptr<runtime::display::PixelBuffer> renderFrameSheet(
        const ArtLibrary& library, const std::string& name, const std::vector<int>& frames, const Options& options,
        const std::function<void(runtime::display::Clip&)>& prepare = {});

    // A grid of symbols on frame 1, each fitted into its cell (never enlarged)
    // and captioned with its name. A symbol that cannot be made shows its
    // error in its cell instead.
    static std::shared_ptr<runtime::display::PixelBuffer> renderContactSheet(const ArtLibrary& library,
                                                                             const std::vector<std::string>& names,
                                                                             const Options& options);

    // The same grid for pictures made by the caller: `make(i)` draws the
    // picture captioned `captions[i]`; one that throws shows its error.
    static std::shared_ptr<runtime::display::PixelBuffer> renderObjectSheet(
        const std::vector<std::string>& captions,
        const std::function<std::shared_ptr<runtime::display::DisplayObject>(size_t)>& make, const Options& options);
};

}  // namespace art
