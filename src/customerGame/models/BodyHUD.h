#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customerGame/models/HUD.h"
#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace customerGame::data {
class WorkerData;
}

namespace customerGame::models {

class FinishPanel;
class ScrollingBodySet;

// The Tavi editor's body menu: gender, colours and freckles, hair, mouth,
// eyes and finish, with sub tabs. Strips send their choices on the bus for
// the editor to apply; the eight sliders and the two expression flippers
// write the shared record themselves and broadcast "updateFace"; a gender
// tab writes the gender and broadcasts "changeGender".
//
// A slider follows the pointer on each menu tick while its knob is held; the
// drag ends on the release anywhere over the application, and the menu's
// destroy stops listening even mid-drag.
class BodyHUD : public HUD {
public:
    using Items = ScrollingSet::Items;

    BodyHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
            data::WorkerData* workerData);
    ~BodyHUD() override;

    void updateScreen() override;
    void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                    double forcedStartingIndex = -1) override;
    void setSubSection(const std::string& type, bool fromClick = false) override;
    void destroy() override;

    void showPanel(const std::string& name);
    void setupPanels(bool create = true);
    void getAvailableHair();
    void disableSubSection(const std::string& type);
    void enableSubSection(const std::string& type);

    void clickSlider(runtime::events::Event& event);
    void releaseSlider(runtime::events::Event& event);
    void clickFlipper(runtime::events::Event& event);
    void updateSliders();
    void playSliderSound(double x);
    void updateEyePreview();
    void updateMouthPreview();

    // The slider clip of a key ("weight", "headheight", ...), if the panels exist.
    std::shared_ptr<runtime::display::Clip> sliderClip(const std::string& key) const;
    // The knob of a slider.
    std::shared_ptr<runtime::display::Clip> knob(const std::string& key) const;

    data::WorkerData* workerData = nullptr;
    std::vector<std::string> sectionNames;
    std::map<std::string, std::vector<std::string>> subSections;
    std::shared_ptr<runtime::display::Clip> panels;
    std::shared_ptr<FinishPanel> finishPanel;
    std::shared_ptr<ScrollingBodySet> scroller;
    std::shared_ptr<Items> available_hair;
    std::shared_ptr<Items> available_bangs;
    std::shared_ptr<Items> available_facialhair;
    std::optional<std::string> draggingWhichSlider;
    double sliderStartX = 10;
    double sliderRange = 101;
    int lastSliderSound = 0;
    std::shared_ptr<runtime::display::Clip> eyePreviewLeft;
    std::shared_ptr<runtime::display::Clip> eyePreviewRight;
    std::shared_ptr<runtime::display::Clip> mouthPreview;

protected:
    void rebuildForNewEdges(double leftShift) override;

private:
    std::shared_ptr<runtime::display::Clip> panel(const std::string& name) const;
    void destroyStrip();
    void placeKnobs();
    void stopDragging();
    void onPointerMove(runtime::events::Event& event);

    bool listeningForRelease = false;
    bool hasPointer = false;
    double pointerStageX = 0;
    double pointerStageY = 0;
    bool menuDestroyed = false;
};

}  // namespace customerGame::models
