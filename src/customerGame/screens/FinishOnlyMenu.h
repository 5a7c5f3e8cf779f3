#pragma once

#include <memory>
#include <string>

#include "customerGame/models/HUD.h"
#include "customerGame/screens/CharacterEditorMenu.h"

namespace customerGame::data {
class WorkerData;
}
namespace customerGame::models {
class FinishPanel;
}

namespace customerGame::screens {

// Stands in for a Tavi editor menu that this build does not have yet: a
// tabbed menu with the one tab "finish", whose panel names and saves the
// Tavi, so a Tavi can still be made, named and kept.
class FinishOnlyMenu : public models::HUD, public CharacterEditorMenu {
public:
    static inline const std::string FINISH = "finish";

    FinishOnlyMenu(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                   data::WorkerData* workerData);
    ~FinishOnlyMenu() override;

    void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                    double forcedStartingIndex = -1) override;
    std::string currentSectionName() const override;
    void showHUD() override;
    void hideHUD() override;
    void updateScreen() override;
    void destroy() override;

    data::WorkerData* workerData = nullptr;
    std::shared_ptr<models::FinishPanel> finishPanel;
};

}  // namespace customerGame::screens
