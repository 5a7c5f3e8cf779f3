#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display

namespace art::symbols::rig {
class workerModel;
}

namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

// One roster customer drawn on the shared character rig: its own part clips
// ("customer_<id>_<part>") placed in the rig's holders over the hidden rig
// skins, in an outfit style 1 to 23. The owner (the scene figure) poses the
// rig and then calls animateModel, which copies the rig's per-frame values
// (expressions, hand and shoe shapes) onto the parts. The model has no frame
// loop and takes no pointer input.
class Customer {
public:
    using ClipPtr = std::shared_ptr<runtime::display::Clip>;

    // Builds the rig (the robot rig for an id starting with "Gearmund") and
    // the parts of the style, places the rig at (x, y) with the scale and adds
    // it on top of the holder when there is one. Throws the art library's
    // error when a required part symbol of the id is missing.
    Customer(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> holder,
             const std::string& customerType, double x, double y, double scale = 1, double style = 1);

    void createModel();
    // true: creates and places every part for the current style; false:
    // removes every part (the rig keeps its frame and its hidden skins).
    void buildCustomer(bool init = true);
    // Re-dresses the customer in another style on the same rig, keeping the
    // pose, and shows the rig's current values on the new parts.
    void setCustomerStyle(double style);

    // --- posing (after the owner has sent the rig to a frame) ---------------
    void animateModel();
    void updateEmote(int useEyes, int useMouth);
    // Frame 0 or less: the pose's own shape. 2147483647 on the front hand:
    // frame 1 with the front hand part hidden.
    void setHandFrame(bool isFront, int frame);
    void updateHandRotation();
    void offsetHandRotation(double degrees, bool back = true);
    void updateSitting(bool sitting);
    void updateHeadForTurning();
    void updateDecals();
    void destroy();

    // The largest signed 32-bit value: the front hand hidden.
    static constexpr int HIDE_HAND = 2147483647;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> holder;
    std::shared_ptr<art::symbols::rig::workerModel> clip;
    double x = 0, y = 0, scale = 1;
    std::string customerType;
    ClipPtr mouthClip, eyesClip;
    ClipPtr frontHandClip, backHandClip;
    ClipPtr frontShoeClip, backShoeClip;
    // 1 front forearm, 2 back forearm, 3 front upper arm, 4 back upper arm,
    // 5 body, 6 head, 7 neck, then the hair and the back-hair parts when the
    // customer has them; empty (no list) once the parts are removed.
    std::optional<std::vector<ClipPtr>> otherClips;
    double lastEyeFrame = 0, lastMouthFrame = 0;
    double lastFrontShoeFrame = 1, lastBackShoeFrame = 1;
    double lastFrontHandFrame = 1, lastBackHandFrame = 1;
    double defaultSkinRotation = 8.8;
    double defaultFrontSkinRotation = 0;
    double targetClothingFrame = 1;
    bool flipped = false;
    bool backHandDisabled = false;
    bool backHandIrregular = false;
    bool isHeadTurned = false;
    // Customers whose mouth part is stacked below their eye part.
    const std::vector<std::string> mouthBehindEyes;

    // Where the face parts return to when the head is no longer turned.
    static constexpr double EYES_X = -27.6, MOUTH_X = -15.9, HEAD_X = -22.05, HAIR_X = -25.35, BACK_HAIR_X = -62.8;

    static bool isRobot(const std::string& customerType);

private:
    // A new instance of the style's symbol of a styled part, or of the plain
    // symbol when the library lacks the styled one.
    ClipPtr getCustomerAnimatedPart(const std::string& part, const std::string& suffix) const;
    void syncSecondFace();

    ClipPtr hairClip, backHairClip;
};

}  // namespace customerGame::models
