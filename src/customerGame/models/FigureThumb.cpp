#include "customerGame/models/FigureThumb.h"

#include "customerGame/data/WorkerData.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

namespace {

// Until the scene figure is part of the application the thumbnails show the
// shared character rig standing on its first frame.
std::shared_ptr<runtime::display::Clip> standingRig(double x, double y, double scale) {
    auto rig = wendmoor::api::utils::ClipUtility::getNewMovieClip("workerModel", false, false);
    rig->gotoAndStop(1);
    rig->setX(x);
    rig->setY(y);
    rig->setScaleX(scale);
    rig->setScaleY(scale);
    return rig;
}

}  // namespace

std::unique_ptr<FigureThumb> FigureThumb::tavi(core::GameModule*, const std::optional<data::RecordObject>& workerData,
                                               double x, double y, double scale) {
    // The record is read as the figure reads it, so an unreadable one is a
    // default Tavi rather than a failure.
    const data::WorkerData record(workerData);
    std::unique_ptr<FigureThumb> figure(new FigureThumb());
    figure->clip = standingRig(x, y, scale);
    figure->isWorker = true;
    return figure;
}

std::unique_ptr<FigureThumb> FigureThumb::customer(core::GameModule*, const std::string& rosterId, double, double x,
                                                   double y, double scale) {
    std::unique_ptr<FigureThumb> figure(new FigureThumb());
    figure->clip = standingRig(x, y, scale);
    figure->isWorker = false;
    figure->customerType = rosterId;
    return figure;
}

FigureThumb::~FigureThumb() {
    if (clip) clip->stopAll();
}

}  // namespace customerGame::models
