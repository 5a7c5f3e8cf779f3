/*
 * Gives the scene editor one interface to placed characters while the drawing model stays
 * replaceable. create passes its arguments to the current maker, which by default builds a
 * TaviFigure around a SceneTavi. The base setters record state, and TaviFigure's overrides also
 * pass it on to the model as long as one exists. Figure and model share one clip, and the model is
 * given a pointer to the figure's copy of the record.
 */
#include "customerGame/models/SceneFigure.h"

#include "customerGame/data/WorkerData.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerRouter.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Container;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {

// A placed character drawn by the scene figure model: own Tavis from the
// figure's copy of their record, customers by their roster model.
class TaviFigure : public SceneFigure {
public:
    // For an own Tavi the record is copied into workerData before the model is made, because the
    // model gets a pointer to that copy; with no record given, a default one is used. For a
    // customer the pointer is null.
    TaviFigure(core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
               double scale, bool worker, const data::WorkerData* record,
               const std::optional<std::string>& customer, double style) {
        isWorker = worker;
        customerType = customer;
        targetClothingFrame = style;
        if (worker) {
            workerData = std::make_shared<data::WorkerData>();
            if (record) *workerData = *record;
        }
        model = std::make_unique<SceneTavi>(gameObj, container, x, y, scale, worker, workerData.get(), customer,
                                            style);
        clip = model->clip;
    }
    ~TaviFigure() override { TaviFigure::destroy(); }

    void setPose(int frame) override {
        SceneFigure::setPose(frame);
        if (model) model->setPose(frame);
    }
    void updateEmote(double eye, double mouth) override {
        SceneFigure::updateEmote(eye, mouth);
        if (model) model->updateEmote(eye, mouth);
    }
    double getEmoteEyes() const override { return model ? model->getEmoteEyes() : SceneFigure::getEmoteEyes(); }
    double getEmoteMouth() const override { return model ? model->getEmoteMouth() : SceneFigure::getEmoteMouth(); }
    void setProp(const std::optional<std::string>& sku) override {
        SceneFigure::setProp(sku);
        if (model) model->setProp(sku);
    }
    void setFlipped(bool flipped) override {
        isFlipped = flipped;
        if (model) model->setFlipped(flipped);
    }
    // A refused request changes neither the flag nor the model, so the two stay in step.
    void setSitting(bool sitting) override {
        if (!canSit(sitting)) return;
        isSitting = sitting;
        if (model) model->setSitting(sitting);
    }
    bool canSit(bool sitting) const override { return model ? model->canSit(sitting) : true; }
    void setCustomerStyle(double style) override {
        SceneFigure::setCustomerStyle(style);
        if (model) model->setCustomerStyle(style);
    }
    void redoClothing(const std::string& clothingType) override {
        if (model && model->worker) model->worker->redoClothing(clothingType);
    }
    bool doesIntersect(double stageX, double stageY) const override {
        return model && model->doesIntersect(stageX, stageY);
    }
    // The model goes first, while workerData, which it was given a pointer to, is still alive. A
    // second call finds no model and skips that part.
    void destroy() override {
        if (model) {
            model->destroy();
            model.reset();
        }
        SceneFigure::destroy();
    }

private:
    std::unique_ptr<SceneTavi> model;
};

}  // namespace

SceneFigure::~SceneFigure() = default;

SceneFigure::Maker SceneFigure::defaultMaker() {
    return [](core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
              double scale, bool isWorker, const data::WorkerData* workerData,
              const std::optional<std::string>& customerType, double style) -> std::shared_ptr<SceneFigure> {
        return std::make_shared<TaviFigure>(gameObj, container, x, y, scale, isWorker, workerData, customerType,
                                              style);
    };
}

// Returns the stored maker by reference, so assigning to it swaps the model for every figure made
// through create afterwards. The default is put in on first use.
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

// The clip must already exist. With 4 children in the container it goes in at index 3, which
// leaves the former last child on top; max keeps the index at 0 for an empty container.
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
// 0 stands for no expression chosen: an own Tavi then falls back on its record's default, a
// customer on 1.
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
// canSit is virtual, so a subclass can refuse the change here without overriding this method.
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
void SceneFigure::redoClothing(const std::string&) {}
bool SceneFigure::doesIntersect(double stageX, double stageY) const {
    return clip && runtime::events::PointerRouter::hitTest(*clip, stageX, stageY);
}
void SceneFigure::destroy() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip);
}

}  // namespace customerGame::models
