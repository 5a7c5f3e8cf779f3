#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/models/HUD.h"

namespace customerGame::screens {
class SceneEditorScreen;
}

namespace customerGame::models {

// The tabbed bottom menu of the scene editor and, reduced, of the card-front
// editor. Its current section and sub-section decide what a touch on the
// scene does; it reports choices on the bus and calls its editor directly
// to deselect or auto-select figures.
//
// Make it with std::make_shared (the tabs keep it alive while they run).
class TextPanel;

class SceneHUD : public HUD {
public:
    SceneHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
             screens::SceneEditorScreen* scene, bool isExistingScene = false);
    ~SceneHUD() override;

    // The two tab tables: the scene editor's and the card-front editor's.
    static const std::vector<std::string>& sectionNamesFor(bool trovecard);
    static const std::map<std::string, std::vector<std::string>>& subSectionsFor(bool trovecard);

    void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                    double forcedStartingIndex = -1) override;
    void setSubSection(const std::string& type, bool fromClick = false) override;
    void destroy() override;
    void updateScreen() override;

    screens::SceneEditorScreen* scene = nullptr;
    std::vector<std::string> sectionNames;
    std::map<std::string, std::vector<std::string>> subSections;
    std::shared_ptr<TextPanel> textPanel;

private:
    void autoSelectFigure();
    void sendScroller(const std::string& type, const std::string& category = "");
};

}  // namespace customerGame::models
