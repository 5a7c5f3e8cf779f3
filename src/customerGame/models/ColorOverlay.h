#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Bitmap;
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}
namespace customerGame::events {
class AdDimensionEvent;
}

namespace customerGame::models {

// Recolouring the worn item the clothes menu shows: a panel with one button
// per channel the user may choose (forced channels follow others and get
// none) and the item's thumbnail; a channel button slides in a palette of
// that channel's colours, and a swatch tap sends one "setTintGroup" for the
// item. The overlay changes no record: the clothes menu and the owning
// editor turn the event into the new SKU and show the panel again.
class ColorOverlay {
public:
    ColorOverlay(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                 data::WorkerData* workerData);
    ~ColorOverlay();
    ColorOverlay(const ColorOverlay&) = delete;
    ColorOverlay& operator=(const ColorOverlay&) = delete;

    void setupScreen();
    void showColorPanel(const std::string& sku, bool pulse = false);
    void hideColorPanel();
    void removeColorPalette();
    void updateScreen();
    // Lays the colour buttons (and an open palette) out again for the
    // screen as it is now, after a resize.
    void layoutOverlay();
    // Stands the colour buttons in from `left` instead of the view's left
    // edge: a screen that shows its canvas between bars keeps them on it.
    void setLeftEdge(double left);
    void destroy();

    void clickChooseColor(runtime::events::Event& event);
    void showColorPalette(int channel, const std::string& sku);
    void clickColorPaletteSwatch(runtime::events::Event& event);
    void onAdDimensions(events::AdDimensionEvent& event);

    // The home place of a channel button: 41 apart from the bottom up.
    static double homeY(int channel) { return 123 - 41.0 * (channel - 1); }

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> container;
    data::WorkerData* workerData = nullptr;
    std::shared_ptr<runtime::display::Container> clip;
    std::shared_ptr<runtime::display::Clip> colorpanel;
    std::shared_ptr<runtime::display::Clip> hiliter;
    std::shared_ptr<runtime::display::Bitmap> currentColorThumb;
    double currentColor1 = -1;
    double currentColor2 = -1;
    double currentColor3 = -1;
    double currentColor4 = -1;
    std::string currentColorClothingSKU;
    std::shared_ptr<runtime::display::Clip> colorPalette;
    std::vector<std::shared_ptr<runtime::display::Clip>> colorSwatches;
    std::vector<std::uint32_t> colorPaletteData;
    int colorPaletteColor = 0;
    double colorPaletteOffscreenX = -340;
    double colorPaletteTargetX = 0;
    double colorPaletteTargetY = 0;
    double topPadding = 0;
    double panelPadding = 10;

private:
    std::shared_ptr<runtime::display::Clip> button(int channel) const;
    double& currentColor(int channel);
    void removeHint();
    bool paletteOpen() const;
    void fitPaletteSheet();
    void placePanel();

    std::optional<double> leftEdge;
    bool destroyed = false;
};

}  // namespace customerGame::models
