#include "customerGame/models/SceneFigure.h"

#include "art/symbols/rig/workerModel.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerRouter.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Container;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {

// The rig's anchor (between the feet) sits at the figure clip's origin, so
// scaling, turning and mirroring happen about the feet.
constexpr double RIG_X = -82;
constexpr double RIG_Y = -168;

// An own Tavi (or, until customers are drawn by their own model, the
// default record standing in for a customer) drawn by the live Tavi model.
class WorkerFigure : public SceneFigure {
public:
    WorkerFigure(core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
                 double scale, bool worker, const data::WorkerData* record,
                 const std::optional<std::string>& customer, double style) {
        isWorker = worker;
        customerType = customer;
        targetClothingFrame = style;
        workerData = std::make_shared<data::WorkerData>();
        if (record) *workerData = *record;
        clip = std::make_shared<Container>();
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        mirror = std::make_shared<Container>();
        clip->addChild(mirror);
        model = std::make_unique<WorkerTavi>(gameObj, mirror, workerData.get(), RIG_X, RIG_Y, 1, false, false,
                                             false, false, true);
        placeClip(container, x, y, scale);
        setPose(poseFrame);
    }
    ~WorkerFigure() override { WorkerFigure::destroy(); }

    void setPose(int frame) override {
        poseFrame = frame;
        if (!model || !model->clip) return;
        model->stopAnimation();
        model->clip->gotoAndStop(frame);
        model->animateModel();
        if (eyeFrame != 0 || mouthFrame != 0) model->updateEmote(getEmoteEyes(), getEmoteMouth());
    }
    void updateEmote(double eye, double mouth) override {
        SceneFigure::updateEmote(eye, mouth);
        if (model && model->clip) model->updateEmote(getEmoteEyes(), getEmoteMouth());
    }
    void setFlipped(bool flipped) override {
        isFlipped = flipped;
        mirror->setScaleX(flipped ? -1 : 1);
    }
    void setSitting(bool sitting) override {
        if (!canSit(sitting)) return;
        isSitting = sitting;
        if (model && model->clip) model->updateSitting(sitting);
    }
    void destroy() override {
        if (model) {
            model->destroy();
            model.reset();
        }
        SceneFigure::destroy();
    }

private:
    std::shared_ptr<Container> mirror;
    std::unique_ptr<WorkerTavi> model;
};

}  // namespace

SceneFigure::~SceneFigure() = default;

SceneFigure::Maker SceneFigure::defaultMaker() {
    return [](core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
              double scale, bool isWorker, const data::WorkerData* workerData,
              const std::optional<std::string>& customerType, double style) -> std::shared_ptr<SceneFigure> {
        return std::make_shared<WorkerFigure>(gameObj, container, x, y, scale, isWorker, workerData, customerType,
                                              style);
    };
}

SceneFigure::Maker& SceneFigure::maker() {
    static Maker current = defaultMaker();
    return current;
}

std::shared_ptr<SceneFigure> SceneFigure::create(core::GameModule* gameObj,
                                                 const std::shared_ptr<Container>& container, double x, double y,
                                                 double scale, bool isWorker, const data::WorkerData* workerData,
                                                 const std::optional<std::string>& customerType, double style) {
    return maker()(gameObj, container, x, y, scale, isWorker, workerData, customerType, style);
}

void SceneFigure::placeClip(const std::shared_ptr<Container>& container, double x, double y, double scale) {
    clip->setX(x);
    clip->setY(y);
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    if (container) container->addChildAt(clip, std::max(0, container->numChildren() - 1));
}

void SceneFigure::setPose(int frame) { poseFrame = frame; }
void SceneFigure::updateEmote(double eye, double mouth) {
    eyeFrame = eye;
    mouthFrame = mouth;
}
double SceneFigure::getEmoteEyes() const {
    if (eyeFrame != 0) return eyeFrame;
    return isWorker && workerData ? workerData->eyeDefaultExpression : 1;
}
double SceneFigure::getEmoteMouth() const {
    if (mouthFrame != 0) return mouthFrame;
    return isWorker && workerData ? workerData->mouthDefaultExpression : 1;
}
void SceneFigure::setProp(const std::optional<std::string>& sku) { propSKU = sku; }
void SceneFigure::setFlipped(bool flipped) { isFlipped = flipped; }
void SceneFigure::setSitting(bool sitting) {
    if (canSit(sitting)) isSitting = sitting;
}
bool SceneFigure::canSit(bool) const { return true; }
void SceneFigure::setCustomerStyle(double style) {
    if (isWorker) {
        Tracer::log("setCustomerStyle: not a customer");
        return;
    }
    targetClothingFrame = style;
}
bool SceneFigure::doesIntersect(double stageX, double stageY) const {
    return clip && runtime::events::PointerRouter::hitTest(*clip, stageX, stageY);
}
void SceneFigure::destroy() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip);
}

}  // namespace customerGame::models
