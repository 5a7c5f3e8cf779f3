/*
 * Wraps a SceneTavi as a standalone figure, built either from a worker record or from a roster id
 * and a style. Both factories take the clip from the finished scene figure, and the destructor
 * tears that figure down.
 */
#include "customerGame/models/FigureThumb.h"

#include "customerGame/data/WorkerData.h"
#include "customerGame/models/SceneTavi.h"
#include "runtime/display/Container.h"

namespace customerGame::models {

std::unique_ptr<FigureThumb> FigureThumb::tavi(core::GameModule* gameObj,
                                               const std::optional<data::RecordObject>& workerData, double x, double y,
                                               double scale) {
    std::unique_ptr<FigureThumb> figure(new FigureThumb());
    // Read as the figure reads it, so an unreadable record is a default Tavi rather than a failure.
    figure->record = std::make_unique<data::WorkerData>(workerData);
    // The scene figure receives a plain pointer to the record, so the thumb owns the record and
    // must keep it for as long as the figure exists.
    figure->scene = std::make_unique<SceneTavi>(gameObj, nullptr, x, y, scale, true, figure->record.get());
    figure->clip = figure->scene->clip;
    figure->isWorker = true;
    return figure;
}

std::unique_ptr<FigureThumb> FigureThumb::customer(core::GameModule* gameObj, const std::string& rosterId,
                                                   double style, double x, double y, double scale) {
    std::unique_ptr<FigureThumb> figure(new FigureThumb());
    figure->scene = std::make_unique<SceneTavi>(gameObj, nullptr, x, y, scale, false, nullptr, rosterId, style);
    figure->clip = figure->scene->clip;
    figure->isWorker = false;
    figure->customerType = rosterId;
    return figure;
}

FigureThumb::~FigureThumb() {
    // The figure is destroyed and released first, while its record and clip still exist.
    if (scene) scene->destroy();
    scene.reset();
    clip.reset();
}

}  // namespace customerGame::models
