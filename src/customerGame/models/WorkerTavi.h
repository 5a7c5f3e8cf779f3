#pragma once

// The live Tavi model: one Tavi record drawn on one instance of the shared
// character rig (or of the faceless mannequin rig for outfit thumbnails),
// with its face, skin and hair colours, body shaping, value sync and
// clothing layers.
//
// Ownership: the model owns the rig instance (`clip`) and every part clip it
// places in the rig's holders. It owns neither the record (the owner's own
// object, read afresh at every build), nor the container that shows the rig
// (kept weakly), nor the game module. The owner calls `destroy` when done;
// after that every operation does nothing (the destructor destroys a model
// that is still live, so the bus never keeps a handler of a dead model).
//
// The member definitions are split by concern over WorkerTavi.cpp (life
// cycle), WorkerTaviSync.cpp (value sync, blink, hands, cuffs, sitting),
// WorkerTaviFace.cpp (face parts), WorkerTaviBody.cpp (body shaping,
// colours, decals), WorkerTaviClothing.cpp (rebuild, removal, common tail,
// shoes), WorkerTaviHead.cpp (head layers) and WorkerTaviBodyLayers.cpp
// (body layers).
//
// The hand, cuff and seat rules work on any character rig (they only read
// the holders), so the customer model uses the static functions of the
// "rig rules" section below as well.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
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

struct FaceClips;

class WorkerTavi {
public:
    // The art a figure's first build spends longest making, worth making
    // while a screen idles: the character rig every figure shares, and the
    // face parts of `worker` when given (the Tavi the next screen shows
    // first).
    static std::vector<std::string> artToPrepare(const core::GameModule& game, const data::WorkerData* worker);

    using Clip = runtime::display::Clip;
    using Container = runtime::display::Container;
    using DisplayObject = runtime::display::DisplayObject;
    using ColorTransform = runtime::geom::ColorTransform;

    // The front hand value that shows frame 1 with the hand hidden.
    static constexpr double HIDDEN_HAND_FRAME = 2147483647;
    // The palm side of a ring's hand part.
    static constexpr int RING_PALM_FRAME = 12;
    static constexpr const char* WORKER_CHANGE = "workerChange";

    // --- rig rules shared with the customer model ----------------------

    // Cuff holder rotation (degrees) and anchor by hand frame; index 0 is
    // never used, and a frame outside 1..11 reads entry 1.
    static constexpr std::array<double, 12> defaultCuffRotation = {0, 11.9, 11.9, 11.9, 6.5, 6.5,
                                                                   3.2, 3.2, 15.6, 11.9, 15.2, 11.9};
    static constexpr std::array<double, 12> defaultCuffPointX = {0, 2.75, 3.8, 3.8, 2, 2,
                                                                 3.75, 3.75, 1.75, 2.75, 2.75, 2.75};
    static constexpr std::array<double, 12> defaultCuffPointY = {0, -3.05, -3.4, -3.4, -3.9, -3.9,
                                                                 -3.8, -3.8, -3.5, -3.05, -3.05, -3.05};
    // Frame 11, the flat platter hand, turns its wrist like the grips of
    // frames 3 to 10, so it takes their anchor.
    static constexpr std::array<double, 12> defaultFrontCuffRotation = {0, 0, 0, 0, 0, 0, 0, 0, 0, -18, 0, 0};
    static constexpr std::array<double, 12> defaultFrontCuffPointX = {0, 0, 0, -0.5, -0.5, -0.5,
                                                                      -0.5, -0.5, -0.5, 0.15, -0.5, -0.5};
    static constexpr std::array<double, 12> defaultFrontCuffPointY = {0, 0, -1, -2.5, -2.5, -2.5,
                                                                      -2.5, -2.5, -2.5, -2, -2.5, -2.5};

    struct CuffPlacement {
        double rotation = 0, x = 0, y = 0;
    };
    static CuffPlacement cuffPlacement(bool front, int handFrame);

    // Rest rotations of the hands' skin and glove holder.
    static constexpr double BACK_HAND_REST_ROTATION = 8.8;
    static constexpr double FRONT_HAND_REST_ROTATION = 0;

    // Seat points, relative to the body holder and turned with it.
    static constexpr double FRONT_SEAT_RADIUS = 45.750218578712804;
    static constexpr double FRONT_SEAT_ANGLE = 1.4469835580320565;
    static constexpr double FRONT_SEAT_TURN = 55.8;
    static constexpr double BACK_SEAT_RADIUS = 42.45447561800756;
    static constexpr double BACK_SEAT_ANGLE = 2.1114178064608358;
    static constexpr double BACK_SEAT_TURN = 57;
    // Where a standing foot skin rests in its holder.
    static constexpr double FOOT_SKIN_REST_X = 0.6;
    static constexpr double FOOT_SKIN_REST_Y = -0.55;

    // A node is mirrored when its matrix flips one axis.
    static bool isMirrored(const DisplayObject& node);
    // A named child of a container that is a clip, or null.
    static Clip* childClip(const Container* parent, const std::string& name);
    // Both hands' skin and glove holder to their rest rotations, the cuff
    // holders to the table entries of their hand's current frame.
    static void restHands(Clip& rig);
    // Turns one hand's skin, glove holder and cuff holder by `degrees` and
    // carries the cuff anchor round with the skin's whole rotation.
    static void turnHand(Clip& rig, double degrees, bool back);
    // Every child of the foot holder to the frame; each later child's own
    // clips too (a shoe's layers).
    static void followShoes(Container& foot, int frame);
    // Seats the feet (frame 3, turned to the seat points) or puts every
    // foot child back to rest on the given frames.
    static void seatFeet(Clip& rig, bool seated, int frontFrame, int backFrame);

    // --- construction and life cycle --------------------------------------

    WorkerTavi(core::GameModule* gameObj, const std::shared_ptr<Container>& holder, data::WorkerData* workerData,
               double x, double y, double scale, bool backwards = false, bool flipped = false,
               bool isIntroWorker = false, bool isMannequin = false, bool isInScene = false);
    ~WorkerTavi();
    WorkerTavi(const WorkerTavi&) = delete;
    WorkerTavi& operator=(const WorkerTavi&) = delete;

    void playAnimation(const std::string& which);
    void stopAnimation();
    void attachClip(const std::shared_ptr<Container>& container);
    void detachClip();
    void updateModelLook(runtime::events::Event* event = nullptr);
    void updateSkinTone();
    void destroy();
    bool isDestroyed() const { return !clip; }

    // --- value sync, blink, hands, cuffs, sitting ----------------------

    void animateModel(runtime::events::Event* event = nullptr);
    void setHandFrame(bool front, double frame);
    void updateHandRotation();
    void offsetHandRotation(double degrees, bool back = true);
    bool isFrontHandPalmOut(bool requireFrameOne = true) const;
    double getFrontHandFrameForGloves(double frame, const std::string& sku) const;
    void updateSitting(bool seated);
    void runOwnAnimations();

    // --- face -----------------------------------------------------------

    void updateFacialParts(bool eyes = true, bool mouth = true, bool unused3 = true, bool unused4 = true,
                           bool unused5 = true, bool freckles = true);
    void removeFacialParts();
    void updateFacialLayout();
    void updateEmote(double eyeFrame, double mouthFrame);
    void updateHeadForTurning();

    // --- body shaping, colours, decals ---------------------------------

    void updateWeight();
    void updateHairColor();
    void updateDecals(bool onlyCheckHead = false);

    // --- clothing -------------------------------------------------------

    void redoClothing(const std::string& clothingType);
    void addClothing(Container& holder, const std::string& artName, double frame, const std::string& sku,
                     bool addToBack = false, const std::string& typeLabel = "");
    void removeExistingClothing(Container& holder);
    void removeExistingHeadItems();
    bool hasClothingCondition(const std::string& name) const;
    // The type label a body part was placed with ("" for none).
    std::string typeDataOf(const DisplayObject& part) const;

    // --- fields ---------------------------------------------------------

    core::GameModule* gameObj = nullptr;
    data::WorkerData* workerData = nullptr;
    std::weak_ptr<Container> holder;
    std::shared_ptr<art::symbols::rig::workerModel> clip;
    double x = 0, y = 0;
    double scale = 1;
    bool flipped = false;
    bool backwards = false;
    std::optional<ColorTransform> skinToneTransform;
    std::optional<ColorTransform> hairColorTransform, bangsColorTransform, facialHairColorTransform;
    double blinkTimer = 0;
    double blinkTimerMax = 100;
    double eyesOffsetX = -18, eyesOffsetY = -23;
    double mouthOffsetX = -26, mouthOffsetY = -9;
    double mouthCenterOffsetX = 16, mouthCenterOffsetY = 10;
    std::shared_ptr<Clip> mouthClip, eyeLeftClip, eyeRightClip, eyeBaseLeftClip, eyeBaseRightClip;
    std::shared_ptr<Clip> hairClip, backHairClip, facialHairMouthClip, facialHairBaseClip, faceAccClip,
        faceAccBackClip, hatClip, hatClip2, hatClip3, bangsClip, backBangsClip;
    std::shared_ptr<Clip> frecklesClip;
    double lastEyeFrame = 0, lastMouthFrame = 0;
    double lastFrontShoeFrame = 1, lastBackShoeFrame = 1;
    double lastFrontHandFrame = 1, lastBackHandFrame = 1;
    bool lastFrontHandPalmOut = false;
    bool isMannequin = false;
    double defaultSkinRotation = BACK_HAND_REST_ROTATION, defaultGloveRotation = BACK_HAND_REST_ROTATION;
    double defaultFrontSkinRotation = FRONT_HAND_REST_ROTATION, defaultFrontGloveRotation = FRONT_HAND_REST_ROTATION;
    bool isInScene = false;
    bool isHeadTurned = false;

private:
    void createModel();
    void handleWorkerChange(runtime::events::Event& event);
    void handleRigFrame(runtime::events::Event& event);
    void showBodySkinByGender();

    // Holder lookups on the rig; null when the rig lacks them.
    Clip* holderClip(const std::string& name) const;
    Clip* insideOf(const std::string& holderName) const;
    FaceClips faceClips() const;

    bool has(const std::string& sku, std::uint32_t flags) const;
    // Whether the slot holds an item the catalogue has. A key it lacks (a
    // saved record from another build) is reported once and leaves that
    // slot's parts out; the record keeps the key.
    bool wears(const std::string& sku) const;
    // A head part on its frame, or null (logged) when the library cannot
    // make it: that part is left out and the rest of the head is built.
    std::shared_ptr<Clip> makeHeadPart(const std::string& symbol, int frame = 1) const;
    ColorTransform createColorTransform(double color, bool special = false) const;
    // Tints the colour children of a part the way the catalogue does.
    void tintPart(Clip& part, const std::string& sku) const;
    void followGloves(bool front, int frame);
    void showEyes(int frame);

    void redoHead();
    void redoShoes();
    void redoBody();
    void clothingTail();
    void addFacePaint(Clip& inside);
    void addFaceAccessoryLayer(Clip& inside, int layer);
    void addHat(Clip& inside);
    void setHairFit(int hairFrame, int bangsFrame, bool hideHair, bool hideBangs);

    // Type labels by part; the weak reference tells a part that is gone (and
    // whose address a new part may reuse) from the one labelled.
    struct TypeLabel {
        std::weak_ptr<DisplayObject> part;
        std::string label;
    };
    std::unordered_map<const DisplayObject*, TypeLabel> typeLabels_;
    bool subscribedToBus_ = false;
};

}  // namespace customerGame::models
