#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/models/HUD.h"

namespace runtime::events {
class Event;
}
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
class FinishPanel;
class EmotePanel;
class ScrollingSet;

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

    void setFilter(const std::string& category, const std::string& filter);
    void updateSitButton();
    void updateFilterButton();
    void showEmotePanel();
    void removeEmotePanel();

    void clickFlip(runtime::events::Event& event);
    void clickSit(runtime::events::Event& event);
    void clickFilter(runtime::events::Event& event);
    void clickTrash(runtime::events::Event& event);
    void clickBubbleAdd(runtime::events::Event& event);
    void clickBubbleRemove(runtime::events::Event& event);
    void clickLockBackground(runtime::events::Event& event);

    screens::SceneEditorScreen* scene = nullptr;
    std::vector<std::string> sectionNames;
    std::map<std::string, std::vector<std::string>> subSections;
    std::shared_ptr<ScrollingSet> scroller;
    std::shared_ptr<runtime::display::Clip> movebg_panel;
    std::shared_ptr<EmotePanel> emote_panel;
    std::shared_ptr<runtime::display::Clip> flip_button, sit_button, filter_button, filter_button_icon, trash_button;
    std::shared_ptr<runtime::display::Clip> bubble_select_panel;
    std::shared_ptr<TextPanel> textPanel;
    std::shared_ptr<FinishPanel> finishPanel;
    std::string propFilterMode = "all";

protected:
    void rebuildForNewEdges(double leftShift) override;

private:
    void autoSelectFigure();
    void sendScroller(const std::string& type, const std::string& category = "", const std::string& sku = "");
    void destroyScroller();
    void buildSubSection(const std::string& type);
    // Shows a button or panel made once from the library, raised above the
    // strip, with `handler` on a press of itself or of its child `part`.
    std::shared_ptr<runtime::display::Clip> showControl(std::shared_ptr<runtime::display::Clip>& slot,
                                                        const char* symbol, double x, double y);
    void removeControl(std::shared_ptr<runtime::display::Clip>& slot);
    double contentLeft() const;
    double contentRight() const;
};

}  // namespace customerGame::models
