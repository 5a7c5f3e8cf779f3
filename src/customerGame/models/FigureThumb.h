#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"

namespace runtime::display {
class Container;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}

namespace customerGame::models {

// The figure a chooser draws into a thumbnail and destroys at once: a Tavi
// dressed from its record (the default Tavi when there is none), or a
// roster customer in an outfit style. It is built off screen, without a
// container, at the given place and scale, and stands as its model does
// after construction. The choosers reach figures only through this class.
class SceneTavi;

class FigureThumb {
public:
    // A Tavi; none (an unreadable record) gives a Tavi of default values.
    static std::unique_ptr<FigureThumb> tavi(core::GameModule* gameObj,
                                             const std::optional<data::RecordObject>& workerData, double x = 0,
                                             double y = 0, double scale = 1);
    // A customer of the roster in outfit style `style`.
    static std::unique_ptr<FigureThumb> customer(core::GameModule* gameObj, const std::string& rosterId,
                                                 double style = 1, double x = 0, double y = 0, double scale = 1);

    ~FigureThumb();
    FigureThumb(const FigureThumb&) = delete;
    FigureThumb& operator=(const FigureThumb&) = delete;

    // The figure's outer clip, drawn by the thumbnails.
    std::shared_ptr<runtime::display::Container> clip;
    bool isWorker = true;
    std::optional<std::string> customerType;

    // The scene figure itself, for strips that re-pose or restyle it.
    SceneTavi* figure() const { return scene.get(); }

private:
    FigureThumb() = default;

    // The record a Tavi figure reads; it lives as long as the figure.
    std::unique_ptr<data::WorkerData> record;
    std::unique_ptr<SceneTavi> scene;
};

}  // namespace customerGame::models
