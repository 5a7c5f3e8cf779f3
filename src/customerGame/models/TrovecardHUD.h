#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customerGame/models/HUD.h"

namespace customerGame::data {
class TrovecardData;
}

namespace customerGame::models {

class TextPanel;
class FinishPanel;

// The card-back editor's menu: two rows of main tabs, one per back text plus
// back; the current section shows the panel of its text. "back" only asks to
// leave. Panels are made afresh on every section choice, so a section has at
// most one and a tap on a card text always opens a fresh entry.
class TrovecardHUD : public HUD {
public:
    // card: the editor's own copy, not owned; it outlives the menu.
    TrovecardHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                 data::TrovecardData* card);
    ~TrovecardHUD() override;

    void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                    double forcedStartingIndex = -1) override;
    // A section choice that may open its text entry at once.
    void chooseSection(const std::string& type, bool fromClick, bool openNow);
    void updateScreen() override;
    void destroy() override;

    // The card text that belongs to a section; none for "back" and unknown keys.
    std::string* textFor(const std::string& section) const;

    data::TrovecardData* trovecardData = nullptr;
    inline static const std::vector<std::string> sectionNames{"back", "info", "hometown", "finish"};
    inline static const std::vector<std::string> lowerSectionNames{"occupation", "loves", "hates"};
    std::shared_ptr<TextPanel> infoPanel, hometownPanel, occupationPanel, lovesPanel, hatesPanel;
    std::shared_ptr<FinishPanel> finishPanel;

protected:
    void rebuildForNewEdges(double leftShift) override;

private:
    double frameLeft() const;
};

}  // namespace customerGame::models
