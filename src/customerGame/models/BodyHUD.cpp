/*
 * Drives a tabbed menu that edits one shared worker record through panels of sliders and arrows or
 * through a scrolling strip of choices. setSection rebuilds the sub tab row and picks a sub tab;
 * setSubSection then shows a panel or builds a strip with the record's current value selected.
 * Pressing a knob only notes which slider is held, pointer moves store a position, and
 * updateScreen turns that position into a record value. Listeners to the broadcast events may
 * destroy the menu, so the tab and arrow handlers check menuDestroyed afterwards. setupPanels both
 * builds the panels and takes them down, and destroy runs once.
 */
#include "customerGame/models/BodyHUD.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ContentRelease.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/MenuTab.h"
#include "customerGame/models/ScrollingBodySet.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using data_WorkerData = customerGame::data::WorkerData;
using runtime::display::Clip;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {

constexpr double kPanelsY = 35;
constexpr double kEyePreviewScale = 1.7;
constexpr double kMouthPreviewScale = 1.6;

// key is the name used in code, panel the child of panels that holds the slider, and art the
// slider's child name inside that panel.
struct SliderSpec {
    const char* key;
    const char* panel;
    const char* art;
};

// Lookup and listener setup both run from this table. The value ranges do not: a new slider also
// needs a line in placeKnobs and one in updateSliders.
const SliderSpec kSliders[] = {
    {"weight", "body", "slider_weight"},           {"headheight", "body", "slider_headheight"},
    {"headforward", "body", "slider_headforward"}, {"headscale", "body", "slider_headscale"},
    {"mouthheight", "mouth", "slider_mouthheight"}, {"mouthscale", "mouth", "slider_mouthscale"},
    {"eyeheight", "eyes", "slider_eyeheight"},     {"eyespacing", "eyes", "slider_eyespacing"},
};

// Halves go up, as the knob mappings expect (round(-0.5) is 0, not -1).
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Compares exactly, so it finds values taken from the table itself; a value that went through
// arithmetic may differ in its last digits and give -1.
template <std::size_t N>
int indexOf(const std::array<double, N>& table, double value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == value) return static_cast<int>(i);
    }
    return -1;
}

// Compares as double because the record's colour is passed as one. An unlisted colour gives -1,
// the value setSubSection also starts from for the selection.
template <class T, std::size_t N>
int indexOfColour(const std::array<T, N>& table, double value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<double>(table[i]) == value) return static_cast<int>(i);
    }
    return -1;
}

// Moves a preview so that the middle of its drawing lands on (x, y) of its panel.
void centreOn(runtime::display::DisplayObject& preview, runtime::display::DisplayObject& panel, double x, double y) {
    // Measured in the panel's coordinates, so the result does not depend on where the drawing sits
    // around its own origin. With x = 72 and a measured middle of 60, the preview moves 12 to the
    // right.
    const auto b = preview.getBounds(&panel);
    preview.setX(preview.x() + x - (b.x + b.width / 2));
    preview.setY(preview.y() + y - (b.y + b.height / 2));
}

// True for an empty text too. Only spaces count as blank; a tab or line break does not.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

BodyHUD::BodyHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                 data::WorkerData* workerData)
    : HUD(gameObj, std::move(container), {"body", "colors", "hair", "mouth", "eyes", "finish"}),
      workerData(workerData) {
    sectionNames = {"body", "colors", "hair", "mouth", "eyes", "finish"};
    subSections = {{"body", {"male", "female"}},
                   {"colors", {"color_skin", "color_hair", "freckles"}},
                   {"hair", {"hair_top", "hair_bangs"}},
                   {"mouth", {}},
                   {"eyes", {"adjust_eyes", "eye_style", "color_eyes"}},
                   {"finish", {}}};
    // The panels must exist before the first setSection, which shows one of them, and the hair
    // lists before a hair tab can be opened.
    setupPanels(true);
    getAvailableHair();
    setSection("body");
}

BodyHUD::~BodyHUD() { destroy(); }

// Null before the panels are built, after they are dropped, and when the child is missing or not a
// Clip. Callers test for it, which lets them run in those states.
std::shared_ptr<Clip> BodyHUD::panel(const std::string& name) const {
    return panels ? std::dynamic_pointer_cast<Clip>(panels->getChildByName(name)) : nullptr;
}

std::shared_ptr<Clip> BodyHUD::sliderClip(const std::string& key) const {
    for (const auto& s : kSliders) {
        if (key != s.key) continue;
        auto p = panel(s.panel);
        return p ? std::dynamic_pointer_cast<Clip>(p->getChildByName(s.art)) : nullptr;
    }
    return nullptr;
}

std::shared_ptr<Clip> BodyHUD::knob(const std::string& key) const {
    auto slider = sliderClip(key);
    return slider ? std::dynamic_pointer_cast<Clip>(slider->getChildByName("slider_btn")) : nullptr;
}

// The lists fit the gender the record has at the time of the call and stay as they are until it is
// called again. Without clothing data or a record they are left untouched.
void BodyHUD::getAvailableHair() {
    if (!gameObj || !gameObj->clothingData || !workerData) return;
    const auto& clothing = *gameObj->clothingData;
    const auto list = [&](const std::string& type, bool none) {
        auto items = std::make_shared<Items>();
        // Bangs and facial hair start with an empty text, so a record whose value is empty selects
        // index 0 instead of getting -1.
        if (none) items->emplace_back("");
        for (const auto& tag : clothing.getAvailableClothingTags(type, workerData->gender, true, true)) {
            items->emplace_back(tag);
        }
        return items;
    };
    available_hair = list(data::ClothingItem::TYPE_HAIR, false);
    available_bangs = list(data::ClothingItem::TYPE_BANGS, true);
    available_facialhair = list(data::ClothingItem::TYPE_FACIALHAIR, true);
}

void BodyHUD::destroyStrip() {
    if (scroller) scroller->destroy();
    scroller.reset();
}

void BodyHUD::rebuildForNewEdges(double leftShift) {
    HUD::rebuildForNewEdges(leftShift);
    // The panels and the finish clip were placed by this class with an x of their own, so they are
    // shifted here by the same amount, besides what the base class does.
    shiftX(panels, leftShift);
    if (finishPanel) shiftX(finishPanel->clip, leftShift);
    if (scroller) scroller->adjustViewWidth();
}

void BodyHUD::setSection(const std::string& type, bool fromClick, bool, double) {
    if (menuDestroyed) return;
    HUD::setSection(type, fromClick);
    destroyStrip();
    const auto found = subSections.find(type);
    if (found != subSections.end()) {
        // A copy is edited, so the shared table keeps its female order. For hair, a male record
        // gets hair_top, hair_face, hair_bangs, and a female one hair_top, hair_bangs; in the
        // other sections the replacement finds nothing.
        std::vector<std::string> subs = found->second;
        const bool male = workerData->gender == data_WorkerData::GENDER_MALE;
        if (male) std::replace(subs.begin(), subs.end(), std::string("hair_bangs"), std::string("hair_face"));
        if (male && type == "hair") subs.push_back("hair_bangs");
        cleanupTabRow(false, true);
        setupTabRow(subs, true);
        // The body tab follows the record's gender instead of taking the first entry, because
        // setSubSection("male") on a female record would change her gender merely by opening the
        // section.
        if (type == "body") {
            setSubSection(male ? "male" : "female");
        } else {
            setSubSection(subs.empty() ? "none" : subs.front());
        }
        // setSubSection can broadcast, and a listener may have destroyed the menu in the meantime.
        if (menuDestroyed) return;
        // Must follow the rebuilding of the row, since disableSubSection looks for the tab among
        // the current bottomTabs.
        if (type == "hair" && gameObj->clothingData &&
            !gameObj->clothingData->clothingHasOption(workerData->hair, data::ClothingItem::OPTIONS_SUPPORTS_BANGS)) {
            disableSubSection("hair_bangs");
        }
    }
    // Mouth and finish have no sub tabs: setSubSection("none") returns without touching the
    // panels, so this is where theirs appears. An unknown section leaves the panels as they were.
    if (type == "body" || type == "eyes" || type == "mouth" || type == "finish") {
        showPanel(type);
    } else if (type == "colors" || type == "hair") {
        showPanel("none");
    }
}

void BodyHUD::setSubSection(const std::string& type, bool fromClick) {
    if (menuDestroyed) return;
    // Holds a reference so that a listener dropping the last owner cannot free this object while
    // the method still runs. It is null during construction, when no shared_ptr owns the object
    // yet.
    const auto keepAlive = weak_from_this().lock();
    HUD::setSubSection(type, fromClick);
    destroyStrip();
    auto& w = *workerData;
    // Choosing the gender the record already has writes nothing and sends no event.
    if ((type == "male" || type == "female") && type != w.gender) {
        w.setGender(type);
        broadcastEvent("changeGender");
        if (menuDestroyed) return;
    }
    // Sub tabs that work through a panel return from here on before a strip is built.
    if (type == "adjust_eyes") {
        showPanel("eyes");
        return;
    }
    if (type == "male" || type == "female") {
        showPanel("body");
        return;
    }
    if (type == "none") return;
    showPanel("none");

    const auto position = [](const std::shared_ptr<Items>& items, const std::string& value) {
        if (!items) return -1;
        for (std::size_t i = 0; i < items->size(); ++i) {
            if ((*items)[i].toText() == value) return static_cast<int>(i);
        }
        return -1;
    };
    // Both ends are included: numbers(1, 21) gives 21 items and numbers(0, 13) gives 14.
    const auto numbers = [](int first, int last) {
        auto items = std::make_shared<Items>();
        for (int i = first; i <= last; ++i) items->emplace_back(std::to_string(i));
        return items;
    };
    std::shared_ptr<Items> items;
    std::string bodyType;
    std::string gender = w.gender;
    double colour = 0;
    double selected = -1;
    if (type == "hair_top") {
        bodyType = "hair", items = available_hair, selected = position(items, w.hair), colour = w.hairColor;
    } else if (type == "hair_bangs") {
        bodyType = "bangs", items = available_bangs, selected = position(items, w.bangs), colour = w.hairColor;
    } else if (type == "hair_face") {
        bodyType = "facialhair", items = available_facialhair, selected = position(items, w.facialhair);
        colour = w.getFacialHairColor();
    } else if (type == "color_skin") {
        bodyType = "skinTone";
        items = std::make_shared<Items>(data_WorkerData::skinToneOptions.begin(), data_WorkerData::skinToneOptions.end());
        selected = indexOfColour(data_WorkerData::skinToneOptions, w.skinTone);
    } else if (type == "color_hair") {
        bodyType = "hairColor";
        items = std::make_shared<Items>(data_WorkerData::hairColorOptions.begin(), data_WorkerData::hairColorOptions.end());
        selected = indexOfColour(data_WorkerData::hairColorOptions, w.hairColor);
    } else if (type == "color_eyes") {
        bodyType = "eyeColor";
        items = std::make_shared<Items>(data_WorkerData::eyeColorOptionsLight.begin(),
                                        data_WorkerData::eyeColorOptionsLight.end());
        // One eyeStyle number holds both shape and colour, in blocks of EYE_STYLE_MAX per colour.
        // Rounding up and then taking 1 away keeps the last shape in its own block: EYE_STYLE_MAX
        // gives ceil(1) - 1 = 0 and twice that gives 1.
        selected = std::ceil(w.eyeStyle / data_WorkerData::EYE_STYLE_MAX) - 1;
    } else if (type == "eye_style") {
        bodyType = "eyeStyle", items = numbers(1, 21);
        // The shape's place within its colour block. Taking 1 away before the remainder makes the
        // index start at 0: EYE_STYLE_MAX + 1 gives 0 again, while EYE_STYLE_MAX itself gives the
        // last index, not 0.
        selected = std::fmod(w.eyeStyle - 1, data_WorkerData::EYE_STYLE_MAX);
        // For this strip the gender argument carries the eye expression as text instead.
        gender = data::RecordValue(w.eyeDefaultExpression).toText();
        colour = w.getFacialHairColor();
    } else if (type == "freckles") {
        // The list starts at 0, so the freckles value is its own index.
        bodyType = "freckles", items = numbers(0, 13), selected = w.freckles;
    } else {
        // An unknown sub tab ends with no strip and with the panels already hidden.
        return;
    }
    scroller = ScrollingSet::create<ScrollingBodySet>(gameObj, clip, items, gender, bodyType, colour, selected);
}

// A name that matches no panel, such as "none", hides them all. The finish panel is a separate
// object, so it is switched apart from the three clips.
void BodyHUD::showPanel(const std::string& name) {
    for (const char* p : {"body", "mouth", "eyes"}) {
        if (auto c = panel(p)) c->setVisible(name == p);
    }
    if (!finishPanel) return;
    if (name == "finish") {
        const bool male = workerData->gender == data_WorkerData::GENDER_MALE;
        finishPanel->showPanel(isBlank(workerData->workerName) ? (male ? "NAME HIM..." : "NAME HER...")
                                                               : workerData->workerName);
    } else {
        finishPanel->hidePanel();
    }
}

// Turns record values into knob positions, the reverse of updateSliders. A value halfway through
// its range lands at 10 + 0.5 * 101 = 60.5. The limits here come from WorkerData while
// updateSliders has its own numbers, so a changed limit belongs in both, or a knob reopens away
// from where it was left.
void BodyHUD::placeKnobs() {
    const auto& w = *workerData;
    using W = data_WorkerData;
    const auto rising = [&](const char* key, double value, double min, double max) {
        if (auto k = knob(key)) k->setX(sliderStartX + (value - min) / (max - min) * sliderRange);
    };
    // For heights the scale is reversed: the maximum sits at the left end (10) and the minimum at
    // the right end (111).
    const auto falling = [&](const char* key, double value, double min, double max) {
        if (auto k = knob(key)) k->setX(sliderStartX + sliderRange - (value - min) / (max - min) * sliderRange);
    };
    rising("weight", w.weightScale, W::WEIGHT_SCALE_MIN, W::WEIGHT_SCALE_MAX);
    rising("headforward", w.headForward, W::HEAD_FORWARD_MIN, W::HEAD_FORWARD_MAX);
    rising("headscale", w.headScale, W::HEAD_SCALE_MIN, W::HEAD_SCALE_MAX);
    rising("mouthscale", w.mouthScale, W::MOUTH_SCALE_MIN, W::MOUTH_SCALE_MAX);
    rising("eyespacing", w.eyeSpacing, W::EYE_SPACING_MIN, W::EYE_SPACING_MAX);
    falling("mouthheight", w.mouthHeight, W::MOUTH_HEIGHT_MIN, W::MOUTH_HEIGHT_MAX);
    falling("eyeheight", w.eyeHeight, W::EYE_HEIGHT_MIN, W::EYE_HEIGHT_MAX);
    // Head height is placed by its index in the table, not by its value: index 20 of 40 gives
    // 60.5.
    if (auto k = knob("headheight")) {
        k->setX(sliderStartX + indexOf(W::headHeights, w.headHeight) / 40.0 * sliderRange);
    }
}

void BodyHUD::setupPanels(bool create) {
    // Teardown mirrors the building below. The knobs and arrows are looked up through panels to
    // remove their listeners, so panels is dropped last.
    if (!create) {
        if (finishPanel) finishPanel->destroy();
        finishPanel.reset();
        for (auto* preview : {&eyePreviewLeft, &eyePreviewRight, &mouthPreview}) {
            ContentRelease::detach(*preview);
            // Emptied as well as detached, because the update methods create a preview only when
            // its pointer is null.
            preview->reset();
        }
        // The drag listeners sit on gameObj, so dropping the panels would not remove them.
        stopDragging();
        for (const auto& s : kSliders) {
            if (auto k = knob(s.key)) k->removeEventListener(PointerEvent::POINTER_DOWN, this, &BodyHUD::clickSlider);
        }
        for (const char* p : {"mouth", "eyes"}) {
            if (auto c = panel(p)) {
                for (const char* arrow : {"left_btn", "right_btn"}) {
                    if (auto b = c->getChildByName(arrow)) {
                        b->removeEventListener(PointerEvent::POINTER_DOWN, this, &BodyHUD::clickFlipper);
                    }
                }
            }
        }
        ContentRelease::detach(panels);
        panels.reset();
        return;
    }
    panels = ClipUtility::getNewMovieClip("bodyhud_panels");
    panels->setX(gameObj ? -gameObj->OFFSCREEN_LEFT : 0);
    panels->setY(kPanelsY);
    clip->addChild(panels);
    // All start hidden; showPanel later reveals the one that is wanted.
    for (const char* p : {"body", "mouth", "eyes"}) {
        if (auto c = panel(p)) c->setVisible(false);
    }
    for (const auto& s : kSliders) {
        if (auto k = knob(s.key)) k->addEventListener(PointerEvent::POINTER_DOWN, this, &BodyHUD::clickSlider);
    }
    // The only call that sets every knob from the record. After this a knob moves only when
    // updateSliders drags it.
    placeKnobs();
    for (const char* p : {"mouth", "eyes"}) {
        if (auto c = panel(p)) {
            for (const char* arrow : {"left_btn", "right_btn"}) {
                if (auto b = c->getChildByName(arrow)) {
                    b->addEventListener(PointerEvent::POINTER_DOWN, this, &BodyHUD::clickFlipper);
                }
            }
        }
    }
    updateEyePreview();
    updateMouthPreview();
    finishPanel = std::make_shared<FinishPanel>(gameObj, clip, panels->x(), kPanelsY);
}

void BodyHUD::updateEyePreview() {
    auto eyes = panel("eyes");
    if (!eyes) return;
    // Both eyes are created together, so testing the left one covers the right. Later calls only
    // change the frame.
    if (!eyePreviewLeft) {
        const struct {
            std::shared_ptr<Clip>* slot;
            const char* art;
            double x;
        } parts[] = {{&eyePreviewLeft, "worker_eyes_preview_L_1", 72}, {&eyePreviewRight, "worker_eyes_preview_R_1", 108}};
        for (const auto& part : parts) {
            *part.slot = ClipUtility::getNewMovieClip(part.art, false, false);
            (*part.slot)->setScaleX(kEyePreviewScale);
            (*part.slot)->setScaleY(kEyePreviewScale);
            // Scaled and added before centring, because centreOn measures the preview inside this
            // panel.
            eyes->addChild(*part.slot);
            // A little above the well's middle (36): the pair's ink sits low in its bounds.
            centreOn(**part.slot, *eyes, part.x, 31);
        }
    }
    // The expression number is itself the frame number; a fraction would be cut off.
    const int frame = static_cast<int>(workerData->eyeDefaultExpression);
    eyePreviewLeft->gotoAndStop(frame);
    eyePreviewRight->gotoAndStop(frame);
}

void BodyHUD::updateMouthPreview() {
    auto mouth = panel("mouth");
    if (!mouth) return;
    if (!mouthPreview) {
        mouthPreview = ClipUtility::getNewMovieClip("worker_mouth_dark_1", false, false);
        mouthPreview->setScaleX(kMouthPreviewScale);
        mouthPreview->setScaleY(kMouthPreviewScale);
        mouth->addChild(mouthPreview);
        centreOn(*mouthPreview, *mouth, 90, 36);
    }
    mouthPreview->gotoAndStop(static_cast<int>(workerData->mouthDefaultExpression));
}

// Begins a drag but changes no value; that happens on the next tick, through updateScreen. A press
// whose target is not one of the knobs leaves nothing held.
void BodyHUD::clickSlider(runtime::events::Event& event) {
    if (menuDestroyed) return;
    draggingWhichSlider.reset();
    for (const auto& s : kSliders) {
        if (auto k = knob(s.key); k && k.get() == event.currentTarget()) draggingWhichSlider = s.key;
    }
    if (!draggingWhichSlider) return;
    // Sound numbers run from 1 to 6, so 0 makes the first change of each drag play its sound, even
    // in the band where the last drag ended.
    lastSliderSound = 0;
    // The press itself gives the starting position. Without it, the next tick would use the place
    // where an earlier drag stopped.
    if (auto* press = dynamic_cast<PointerEvent*>(&event)) {
        hasPointer = true;
        pointerStageX = press->stageX();
        pointerStageY = press->stageY();
    }
    // Listens on gameObj and not on the knob, so the drag goes on when the pointer slips off it.
    // The flag keeps a second press from adding the listeners twice.
    if (gameObj && !listeningForRelease) {
        gameObj->addEventListener(PointerEvent::POINTER_UP, this, &BodyHUD::releaseSlider);
        gameObj->addEventListener(PointerEvent::POINTER_MOVE, this, &BodyHUD::onPointerMove);
        listeningForRelease = true;
    }
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
}

// Only stores the position, so several moves between two ticks lead to one record change and one
// event at most.
void BodyHUD::onPointerMove(runtime::events::Event& event) {
    if (auto* move = dynamic_cast<PointerEvent*>(&event)) {
        hasPointer = true;
        pointerStageX = move->stageX();
        pointerStageY = move->stageY();
    }
}

// listeningForRelease tells whether the listeners are on gameObj, so a call with no drag under
// way, as at teardown, removes nothing.
void BodyHUD::stopDragging() {
    if (listeningForRelease && gameObj) {
        gameObj->removeEventListener(PointerEvent::POINTER_UP, this, &BodyHUD::releaseSlider);
        gameObj->removeEventListener(PointerEvent::POINTER_MOVE, this, &BodyHUD::onPointerMove);
    }
    listeningForRelease = false;
    draggingWhichSlider.reset();
}

void BodyHUD::releaseSlider(runtime::events::Event&) { stopDragging(); }

void BodyHUD::updateSliders() {
    if (!draggingWhichSlider || !hasPointer) return;
    const std::string key = *draggingWhichSlider;
    auto slider = sliderClip(key);
    auto k = knob(key);
    if (!slider || !k) return;
    // Only the horizontal position counts, read in the slider's own coordinates. The knob stays
    // between 10 and 111: a pointer at 150 gives 111, and so t = 1.
    const double x = std::clamp(slider->globalToLocal({pointerStageX, pointerStageY}).x, sliderStartX,
                                sliderStartX + sliderRange);
    k->setX(x);
    const double t = (x - sliderStartX) / sliderRange;
    auto& w = *workerData;
    using W = data_WorkerData;
    if (key == "headheight") {
        // The clamp keeps t within 0 to 1, so the index runs from 0 to 40 and t = 0.5 gives 20.
        // The three tables are read at the same index, so they must stay in step and hold at least
        // 41 entries each.
        const auto i = static_cast<std::size_t>(roundHalfUp(40 * t));
        const double h = W::headHeights[i], b = W::bodyStretches[i], n = W::neckOffsets[i];
        Tracer::log("Head Height: " + data::RecordValue(h).toText() + ", Body Stretch: " + data::RecordValue(b).toText() +
                    ", Neck: " + data::RecordValue(n).toText());
        // This runs on every tick of a drag, so an unchanged step must not send the event again.
        if (h != w.headHeight || b != w.bodyStretch || n != w.neckStretchOffset) {
            w.adjustValue("headHeight", h);
            w.bodyStretch = b;
            w.neckStretchOffset = n;
            broadcastEvent("updateFace");
            playSliderSound(x);
        }
        return;
    }
    struct Mapping {
        const char* field;
        double* current;
        double value;
    };
    // Binds the slider to its field, the value now in the record and the new one. Weight runs from
    // 0.9 to 1.35. The forward, height and spacing sliders move in whole steps: headforward from
    // -10 to 10, eyespacing from -1 to 3. Heights use 1 - t, so mouthheight goes from 3 at the
    // left to -3 at the right, with t = 0.5 giving 0.
    Mapping m{};
    if (key == "weight") m = {"weightScale", &w.weightScale, 0.9 + 0.45 * t};
    else if (key == "headforward") m = {"headForward", &w.headForward, roundHalfUp(20 * t) - 10};
    else if (key == "headscale") m = {"headScale", &w.headScale, 0.9 + 0.2 * t};
    else if (key == "mouthheight") m = {"mouthHeight", &w.mouthHeight, roundHalfUp(6 * (1 - t)) - 3};
    else if (key == "mouthscale") m = {"mouthScale", &w.mouthScale, 0.8 + 0.2 * t};
    else if (key == "eyeheight") m = {"eyeHeight", &w.eyeHeight, roundHalfUp(8 * (1 - t)) - 4};
    else if (key == "eyespacing") m = {"eyeSpacing", &w.eyeSpacing, roundHalfUp(4 * t) - 1};
    else return;
    // A knob dragged within one whole step moves on screen but writes and sends nothing.
    if (m.value == *m.current) return;
    w.adjustValue(m.field, m.value);
    broadcastEvent("updateFace");
    playSliderSound(x);
}

// Splits the track into six bands and plays a sound only when the band changes. The left end gives
// ceil(0) = 0, raised to 1; the middle gives 3, just past it 4, and the right end 6.
void BodyHUD::playSliderSound(double x) {
    const double p = std::clamp((x - sliderStartX) / sliderRange, 0.0, 1.0);
    const int n = std::max(1, static_cast<int>(std::ceil(6 * p)));
    if (n == lastSliderSound) return;
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playCachedSound("altclick" + std::to_string(n) + ".wav");
    lastSliderSound = n;
}

void BodyHUD::clickFlipper(runtime::events::Event& event) {
    if (menuDestroyed) return;
    // The check, the preview update and the sound after the broadcast still use this object, so it
    // is kept alive as in setSubSection.
    const auto keepAlive = weak_from_this().lock();
    auto mouth = panel("mouth");
    auto eyes = panel("eyes");
    const auto* target = event.currentTarget();
    int step = 0;
    bool isMouth = false;
    // Finds which of the four arrows was pressed: step gives the direction and isMouth the panel.
    // If none matches, step stays 0 and nothing happens.
    for (const auto& [p, mouthPanel] : {std::pair{mouth, true}, std::pair{eyes, false}}) {
        if (!p) continue;
        if (auto l = p->getChildByName("left_btn"); l && l.get() == target) step = -1, isMouth = mouthPanel;
        if (auto r = p->getChildByName("right_btn"); r && r.get() == target) step = 1, isMouth = mouthPanel;
    }
    if (step == 0) return;
    auto& w = *workerData;
    using W = data_WorkerData;
    if (isMouth) {
        double next = w.mouthDefaultExpression + step;
        // Mouth expressions count from 1 and wrap: past the maximum comes 1, and below 1 comes the
        // maximum.
        if (next > W::MOUTH_DEFAULT_MAX) next = 1;
        if (next < 1) next = W::MOUTH_DEFAULT_MAX;
        if (next == w.mouthDefaultExpression) return;
        w.adjustValue("mouthDefault", next);
        broadcastEvent("updateFace");
        if (menuDestroyed) return;
        updateMouthPreview();
    } else {
        const int count = static_cast<int>(W::eyeDefaultOptions.size());
        int i = indexOf(W::eyeDefaultOptions, w.eyeDefaultExpression);
        // An expression missing from the list steps to its first or last option.
        i = i < 0 ? (step > 0 ? 0 : count - 1) : i + step;
        // Wraps at both ends: with 5 options, 4 + 1 gives 0 and 0 - 1 gives 4.
        if (i >= count) i = 0;
        if (i < 0) i = count - 1;
        if (W::eyeDefaultOptions[static_cast<std::size_t>(i)] == w.eyeDefaultExpression) return;
        // This field is given the index in the list, whereas the mouth field above is given the
        // expression number.
        w.adjustValue("eyeDefault", i);
        broadcastEvent("updateFace");
        if (menuDestroyed) return;
        updateEyePreview();
    }
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playBigButtonClick();
}

// Acts on the row now shown. A type with no tab in it is ignored, so the state has to be set again
// after the row is rebuilt.
void BodyHUD::disableSubSection(const std::string& type) {
    for (const auto& tab : bottomTabs) {
        if (tab->type == type) {
            tab->disableTab();
            return;
        }
    }
}

void BodyHUD::enableSubSection(const std::string& type) {
    for (const auto& tab : bottomTabs) {
        if (tab->type == type) {
            tab->enableTab();
            return;
        }
    }
}

void BodyHUD::updateScreen() {
    if (menuDestroyed) return;
    HUD::updateScreen();
    // This is where a held knob takes effect, also on ticks when the pointer has not moved.
    if (draggingWhichSlider) updateSliders();
    if (scroller) scroller->updateScreen();
}

void BodyHUD::destroy() {
    if (menuDestroyed) return;
    // Set before anything is taken down, so calls arriving during teardown return at once, and so
    // does the destructor's call after an explicit destroy.
    menuDestroyed = true;
    setupPanels(false);
    destroyStrip();
    sectionNames.clear();
    subSections.clear();
    available_hair.reset();
    available_bangs.reset();
    available_facialhair.reset();
    // The base class goes last because the steps above still use gameObj, for one to remove the
    // drag listeners.
    HUD::destroy();
}

}  // namespace customerGame::models
