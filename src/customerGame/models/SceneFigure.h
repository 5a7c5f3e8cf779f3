#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// What the scene editor asks of a placed character: its clip (which the
// editor moves, scales, turns and re-layers directly), its pose, expressions,
// outfit style, mirroring, sitting and prop, and a shape hit test.
//
// The editor makes its figures through `make`, so the figure model can be
// swapped (tests use plain shapes). The default maker draws with the scene
// figure model (own Tavis and customers, poses, props, sitting).
class SceneFigure {
public:
    using Container = runtime::display::Container;
    using Maker = std::function<std::shared_ptr<SceneFigure>(
        core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y, double scale,
        bool isWorker, const data::WorkerData* workerData, const std::optional<std::string>& customerType,
        double style)>;

    virtual ~SceneFigure();

    // The clip is made at (x, y) with that scale and inserted into the
    // container directly below its last child (the scene's bubble layer).
    static std::shared_ptr<SceneFigure> create(core::GameModule* gameObj,
                                               const std::shared_ptr<Container>& container, double x, double y,
                                               double scale, bool isWorker, const data::WorkerData* workerData,
                                               const std::optional<std::string>& customerType, double style = 1);
    static Maker& maker();
    static Maker defaultMaker();

    virtual void setPose(int frame);
    virtual void updateEmote(double eyeFrame, double mouthFrame);
    virtual double getEmoteEyes() const;
    virtual double getEmoteMouth() const;
    virtual void setProp(const std::optional<std::string>& sku);
    virtual void setFlipped(bool flipped);
    virtual void setSitting(bool sitting);
    virtual bool canSit(bool sitting) const;
    virtual void setCustomerStyle(double style);
    // An own Tavi's model rebuilds the clothing group of that slot from the
    // figure's record ("hat" and "accd" the head, "shoes" the shoes, any
    // other slot the body); a customer has none.
    virtual void redoClothing(const std::string& clothingType);
    // Whether a drawn part of the figure covers the stage point.
    virtual bool doesIntersect(double stageX, double stageY) const;
    virtual void destroy();

    std::shared_ptr<Container> clip;
    bool isWorker = false;
    // The record an own Tavi is drawn from (the figure's own copy).
    std::shared_ptr<data::WorkerData> workerData;
    std::optional<std::string> customerType;
    double targetClothingFrame = 1;
    std::optional<std::string> propSKU;
    bool isFlipped = false;
    bool isSitting = false;
    double eyeFrame = 0;
    double mouthFrame = 0;
    int poseFrame = 539;

protected:
    // Places the clip and puts it below the container's last child.
    void placeClip(const std::shared_ptr<Container>& container, double x, double y, double scale);
};

}  // namespace customerGame::models
