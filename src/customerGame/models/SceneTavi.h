#pragma once

// One character placed in a scene or on a card: an own Tavi (drawn by a
// WorkerTavi from the caller's record) or a roster customer (drawn by a
// Customer), wrapped in a container clip of its own that the scene editor
// moves, scales, turns and re-layers directly. The figure adds what a placed
// character needs: a still pose, expressions, a customer outfit style,
// mirroring about its anchor, sitting and one prop fitted to the hands, the
// feet or the body by the prop's grip type.
//
// The choosers also build figures without a container, draw `clip` into a
// bitmap and destroy them at once.
//
// Ownership: the figure owns `clip`, its model and its prop clips; it keeps
// the record (`workerData`) and the container as the caller's. The prop
// clips live inside the model's rig (or a customer part), never directly in
// `clip`, and the figure removes them itself.
//
// The member definitions are split over SceneTavi.cpp (the figure: set-up,
// pose, mirroring, checks, sitting, teardown), SceneTaviProp.cpp (the
// attachment frame, the two-hand props, the foot, body and vehicle props),
// SceneTaviGrip.cpp (instruments, weights, grips, carried things, platters,
// uprights) and SceneTaviSeat.cpp (foot props of seated figures).

#include <memory>
#include <optional>
#include <string>

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace art::symbols::rig {
class workerModel;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}

namespace customerGame::models {

class WorkerTavi;
class Customer;

class SceneTavi {
public:
    using Clip = runtime::display::Clip;
    using Container = runtime::display::Container;
    using ClipPtr = std::shared_ptr<Clip>;

    // The front hand value that shows frame 1 with the hand art hidden.
    static constexpr double HIDE_HAND = 2147483647;
    // How far down a hand from the wrist its fist closes round a bar or a
    // shaft (the hand art's grip point).
    static constexpr double FIST = 7.5;
    static constexpr double BAR_REACH = FIST;
    // How far the bow's clip sits from the hand that grips it (the bow art's
    // grip is 6 units down its middle; the clip stands turned upright).
    static constexpr double BOW_GRIP = 6;

    SceneTavi(core::GameModule* gameObj, std::shared_ptr<Container> container, double x, double y, double scale,
              bool isWorker, data::WorkerData* workerData = nullptr,
              std::optional<std::string> customerType = std::nullopt, double style = 1);
    ~SceneTavi();
    SceneTavi(const SceneTavi&) = delete;
    SceneTavi& operator=(const SceneTavi&) = delete;

    void setupClip(double x, double y, double scale);
    void setupWorker(data::WorkerData* workerData);
    void setupCustomer(const std::string& customerType, double style = 1);

    // --- queries -------------------------------------------------------
    bool doesIntersect(double stageX, double stageY) const;
    double getEmoteEyes() const;
    double getEmoteMouth() const;
    bool canSit(bool sitting) const;

    // --- commands ------------------------------------------------------
    void updateEmote(double eye, double mouth);
    void setCustomerStyle(double style);
    void setPose(int frame);
    void setFlipped(bool flipped);
    void setSitting(bool sitting);
    void setProp(const std::optional<std::string>& sku);
    void updatePropForSitting();
    void checkForFlippingProp();
    void checkForDisabledProp();
    void checkForFlippingDecals();
    void destroy();

    // The model's rig, or null without a model.
    art::symbols::rig::workerModel* rig() const;

    // --- fields --------------------------------------------------------
    core::GameModule* gameObj = nullptr;
    std::shared_ptr<Container> container;
    std::shared_ptr<Container> clip;
    bool isWorker = false;
    std::unique_ptr<WorkerTavi> worker;
    data::WorkerData* workerData = nullptr;
    std::optional<std::string> customerType;
    std::shared_ptr<Customer> customer;
    double workerClipX = -82;
    double workerClipY = -168;
    ClipPtr propClip, propClip2, propClip3, propClip4;
    std::optional<std::string> propSKU;
    bool propHandFlipped = false;
    bool isFlipped = false;

private:
    // What one setProp call works from (the pose's front hand as it was
    // before the call forced any frame).
    struct Fit {
        std::string type;
        std::string sku;
        int frontHandFrame = 1;
        bool palmOut = false;
        bool flippedPalmOut = false;
        bool irregularBackHand = false;
        bool grip() const { return !palmOut && !flippedPalmOut; }
    };

    // Bends the legs of a seated figure (sitting, riding, or in a pose that
    // seats both feet), straightens them otherwise.
    void seatBody();
    void seatModel(bool sitting);
    // A figure on a bicycle-type prop rides it, seated whatever its entry says.
    bool riding() const;
    // Puts the fists of a rider on the bars and the bars' stem to the frame.
    void holdBars();
    bool seated = false;

    bool hasModel() const;
    bool isRobotCustomer() const;
    bool backHandDisabled() const;
    bool backHandIrregular() const;
    std::optional<std::string> propType() const;
    Clip* holder(const char* name) const;
    void setHandFrame(bool front, double frame);
    void offsetHandRotation(double degrees, bool back = true);
    double lastFrontShoeFrame() const;
    double lastBackShoeFrame() const;
    // The rotation of the back hand's art (the Tavi's skin, the customer's
    // hand part).
    double backHandArtRotation() const;
    void removePropClips();
    ClipPtr newClip(const std::string& name) const;

    // The cases of the attachment, one per family of grip types.
    bool fitTwoHand(const Fit& f);
    bool fitFootBodyVehicle(const Fit& f);
    bool fitInstrumentWeightGrip(const Fit& f);
    bool fitCarried(const Fit& f);
    void fitGuitar(const Fit& f);
    void fitBarbell(const Fit& f);
    void fitCrutch(const Fit& f);
    void fitUpright(const Fit& f);
    void fitBow(const Fit& f);
    void aimCord();
    // The wrist rule of platters (back hand) and uprights (front hand);
    // returns the turn given to the hand's art and sets the prop's rotation.
    double wristRule(bool upright, double handRotation, double forearmRotation, bool& outOfRange);
};

}  // namespace customerGame::models
