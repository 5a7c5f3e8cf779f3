/*
 * Builds a panel of left and right buttons that change a scene figure's eye and mouth expression
 * numbers. The constructor fills the two number lists before setupPanel() makes the clip, connects
 * the buttons and draws both previews from the scene entry. A click runs through clickFlipper(),
 * which gets the next number from step(), stores it, broadcasts the change and redraws just the
 * preview concerned. The scene entry is held by a plain pointer and read again at each redraw, so
 * it must stay alive until destroy() clears that pointer.
 */
#include "customerGame/models/EmotePanel.h"

#include <algorithm>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneTaviData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::display::Clip;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::models {

namespace {
// clickFlipper() reads these names as data: a "mouth" prefix picks the mouth and otherwise the
// eyes, and "right" means one step forward, otherwise one back. A renamed button must keep both
// parts.
const char* const BUTTONS[] = {"eyes_left_btn", "eyes_right_btn", "mouth_left_btn", "mouth_right_btn"};
}

EmotePanel::EmotePanel(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container, double x,
                       double y, data::SceneTaviData* sceneTaviData)
    : gameObj(gameObj), container(std::move(container)), sceneTaviData(sceneTaviData) {
    for (int i = 1; i <= 10; ++i) possibleEyes.push_back(i);
    for (int i = 1; i <= 21; ++i) possibleMouths.push_back(i);
    setupPanel(x, y);
}

EmotePanel::~EmotePanel() { destroy(); }

void EmotePanel::setupPanel(double x, double y) {
    clip = ClipUtility::getNewMovieClip("emote_panel");
    clip->setX(x);
    clip->setY(y);
    if (container) container->addChild(clip);
    // The saved Tavi's own default may lie outside the common list; the
    // scene's copy of the Tavi does not count, a deleted Tavi finds nothing.
    if (gameObj && gameObj->taviManager && sceneTaviData && sceneTaviData->workerID > -1) {
        if (auto saved = gameObj->taviManager->getDataForID(sceneTaviData->workerID)) {
            const double eye = data::WorkerData(*saved).eyeDefaultExpression;
            // The extra number goes to the end of the list, whatever its size: with a default of
            // 14, a step right from 10 gives 14 and the next one gives 1.
            if (std::find(possibleEyes.begin(), possibleEyes.end(), eye) == possibleEyes.end())
                possibleEyes.push_back(eye);
        }
    }
    for (const char* name : BUTTONS) {
        if (auto button = clip->getChildByName(name))
            button->addEventListener(PointerEvent::POINTER_DOWN, this, &EmotePanel::clickFlipper);
    }
    updateEyePreview();
    updateMouthPreview();
}

double EmotePanel::step(const std::vector<double>& list, double current, int direction) {
    if (list.empty()) return current;
    const auto at = std::find(list.begin(), list.end(), current);
    if (at == list.end()) return direction > 0 ? list.front() : list.back();
    const auto n = static_cast<long>(list.size());
    // Adding n keeps the dividend from going negative, since a C++ remainder takes its sign. With
    // 10 entries, a step left from index 0 gives (0 - 1 + 10) % 10 = 9, and a step right from
    // index 9 gives 20 % 10 = 0.
    const long i = ((at - list.begin()) + direction + n) % n;
    return list[static_cast<std::size_t>(i)];
}

void EmotePanel::clickFlipper(Event& event) {
    if (!sceneTaviData || !clip) return;
    auto* target = event.currentTarget();
    std::string name;
    for (const char* candidate : BUTTONS)
        if (static_cast<runtime::events::EventDispatcher*>(clip->getChildByName(candidate).get()) == target)
            name = candidate;
    if (name.empty()) return;
    const bool mouth = name.rfind("mouth", 0) == 0;
    const int direction = name.find("right") != std::string::npos ? 1 : -1;
    double& value = mouth ? sceneTaviData->mouthEmote : sceneTaviData->eyeEmote;
    const double next = step(mouth ? possibleMouths : possibleEyes, value, direction);
    if (next == value) return;
    // Stored before the broadcast, so a listener that reads the scene entry finds the new number.
    value = next;
    auto* game = gameObj;
    if (game && game->apiHelper) game->apiHelper->broadcastEvent("updateEmote");
    if (!clip) return;  // a listener may have closed the panel
    if (mouth) updateMouthPreview();
    else updateEyePreview();
    if (game && game->soundManager) game->soundManager->playBigButtonClick();
}

void EmotePanel::updateEyePreview() {
    if (!clip || !sceneTaviData) return;
    if (!eyePreviewLeft) {
        eyePreviewLeft = ClipUtility::getNewMovieClip("worker_eyes_preview_L_1", false, false);
        eyePreviewRight = ClipUtility::getNewMovieClip("worker_eyes_preview_R_1", false, false);
        for (auto& eye : {eyePreviewLeft, eyePreviewRight}) {
            eye->setX(68);
            eye->setY(42);
            eye->setScaleX(1.7);
            eye->setScaleY(1.7);
            clip->addChild(eye);
        }
    }
    // NaN is caught first because converting it to int is undefined. The cast drops the fraction
    // and max() raises anything below 1, so 3.7 shows frame 3 and 0 shows frame 1.
    const int frame = std::isnan(sceneTaviData->eyeEmote) ? 1 : static_cast<int>(sceneTaviData->eyeEmote);
    eyePreviewLeft->gotoAndStop(std::max(1, frame));
    eyePreviewRight->gotoAndStop(std::max(1, frame));
}

void EmotePanel::updateMouthPreview() {
    if (!clip || !sceneTaviData) return;
    if (!mouthPreview) {
        mouthPreview = ClipUtility::getNewMovieClip("worker_mouth_dark_1", false, false);
        mouthPreview->setX(220);
        mouthPreview->setY(32);
        mouthPreview->setScaleX(1.6);
        mouthPreview->setScaleY(1.6);
        clip->addChild(mouthPreview);
    }
    const int frame = std::isnan(sceneTaviData->mouthEmote) ? 1 : static_cast<int>(sceneTaviData->mouthEmote);
    mouthPreview->gotoAndStop(std::max(1, frame));
}

void EmotePanel::hidePanel() {
    if (clip) clip->setVisible(false);
}
void EmotePanel::showPanel(const std::string&) {
    if (clip) clip->setVisible(true);
}

// Also run by the destructor, so it must bear a second call: by then the clip is null and the rest
// does nothing. The buttons hold listeners bound to this object, which have to go before it does.
void EmotePanel::destroy() {
    sceneTaviData = nullptr;
    if (clip) {
        for (const char* name : BUTTONS)
            if (auto button = clip->getChildByName(name)) button->removeListenersOf(this);
        if (clip->parent()) clip->parent()->removeChild(clip);
    }
    eyePreviewLeft.reset();
    eyePreviewRight.reset();
    mouthPreview.reset();
    clip.reset();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
