/*
 * Runs a tabbed menu with a single section on top of HUD, which does the tab handling. The panel
 * is made the first time that section opens and is kept for later openings, each of which passes
 * it the record's current name.
 */
#include "customerGame/screens/FinishOnlyMenu.h"

#include "customerGame/data/WorkerData.h"
#include "customerGame/models/FinishPanel.h"
#include "runtime/display/Container.h"

namespace customerGame::screens {

namespace {
// The finish panel is 320 wide; it sits centred below the tab row.
constexpr double PANEL_WIDTH = 320;
constexpr double PANEL_Y = 35;
}  // namespace

// The record is held as a plain pointer and is not owned, so it must outlive the menu or its
// destroy() call.
FinishOnlyMenu::FinishOnlyMenu(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                               data::WorkerData* workerData)
    : HUD(gameObj, std::move(container), {FINISH}), workerData(workerData) {}

FinishOnlyMenu::~FinishOnlyMenu() { FinishOnlyMenu::destroy(); }

void FinishOnlyMenu::setSection(const std::string& type, bool fromClick, bool fromEvent, double forcedStartingIndex) {
    HUD::setSection(type, fromClick, fromEvent, forcedStartingIndex);
    if (type != FINISH || !clip || !workerData) return;
    if (!finishPanel) {
        // Centres the panel: a visible width of 480 gives x = (480 - 320) / 2 = 80.
        finishPanel = std::make_shared<models::FinishPanel>(gameObj, clip, (visibleWidth() - PANEL_WIDTH) / 2, PANEL_Y);
    }
    finishPanel->showPanel(workerData->workerName);
}

std::string FinishOnlyMenu::currentSectionName() const { return currentSection.value_or(""); }

void FinishOnlyMenu::showHUD() { HUD::showHUD(); }

void FinishOnlyMenu::hideHUD() { HUD::hideHUD(); }

void FinishOnlyMenu::updateScreen() { HUD::updateScreen(); }

// The panel was built on the HUD's clip, so it goes before HUD::destroy(). The destructor calls
// this again after an explicit destroy().
void FinishOnlyMenu::destroy() {
    if (finishPanel) {
        finishPanel->destroy();
        finishPanel.reset();
    }
    workerData = nullptr;
    HUD::destroy();
}

}  // namespace customerGame::screens
