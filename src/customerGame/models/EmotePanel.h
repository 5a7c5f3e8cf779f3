#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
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
class SceneTaviData;
}

namespace customerGame::models {

// The scene menu's expression panel: steps the selected figure's eyes and
// mouth through fixed lists (with wrap-around), previews them, writes each
// new value straight into the figure's scene entry and sends "updateEmote".
class EmotePanel {
public:
    EmotePanel(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container, double x,
               double y, data::SceneTaviData* sceneTaviData);
    ~EmotePanel();
    EmotePanel(const EmotePanel&) = delete;
    EmotePanel& operator=(const EmotePanel&) = delete;

    void setupPanel(double x, double y);
    void clickFlipper(runtime::events::Event& event);
    void updateEyePreview();
    void updateMouthPreview();
    void hidePanel();
    void showPanel(const std::string& text = "");
    void destroy();

    // The neighbour of `current` in `list` one step left (-1) or right (+1),
    // wrapping at the ends; a value not in the list steps to the first entry
    // going right and to the last going left.
    static double step(const std::vector<double>& list, double current, int direction);

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    std::shared_ptr<runtime::display::Clip> eyePreviewLeft, eyePreviewRight, mouthPreview;
    data::SceneTaviData* sceneTaviData = nullptr;
    std::vector<double> possibleEyes;
    std::vector<double> possibleMouths;
};

}  // namespace customerGame::models
