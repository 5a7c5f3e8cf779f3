#include "customerGame/models/SceneHUD.h"

#include <algorithm>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {
bool trovecardOf(const screens::SceneEditorScreen* scene) { return scene && scene->isTrovecardEditor; }
}  // namespace

const std::vector<std::string>& SceneHUD::sectionNamesFor(bool trovecard) {
    static const std::vector<std::string> sceneSections{"back", "moveperson", "addperson", "talk", "bg", "finish"};
    static const std::vector<std::string> cardSections{"back", "moveperson", "bg", "finish"};
    return trovecard ? cardSections : sceneSections;
}

const std::map<std::string, std::vector<std::string>>& SceneHUD::subSectionsFor(bool trovecard) {
    static const std::map<std::string, std::vector<std::string>> sceneSubs{
        {"moveperson", {"selecttavi", "pose", "emote", "clothes", "props"}},
        {"talk", {"selecttext", "text_input", "text_style", "text_position", "text_font"}},
        {"bg", {"new_bg", "move_bg"}},
    };
    static const std::map<std::string, std::vector<std::string>> cardSubs{
        {"moveperson", {"pose", "emote", "props"}},
        {"bg", {"new_bg", "move_bg"}},
    };
    return trovecard ? cardSubs : sceneSubs;
}

SceneHUD::SceneHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                   screens::SceneEditorScreen* scene, bool isExistingScene)
    : HUD(gameObj, std::move(container), sectionNamesFor(trovecardOf(scene))),
      scene(scene),
      sectionNames(sectionNamesFor(trovecardOf(scene))),
      subSections(subSectionsFor(trovecardOf(scene))) {
    setSection(trovecardOf(scene) || isExistingScene ? "moveperson" : "addperson");
}

SceneHUD::~SceneHUD() = default;

void SceneHUD::sendScroller(const std::string& type, const std::string& category) {
    if (!gameObj || !gameObj->apiHelper) return;
    events::ShowScrollerEvent event(type, category.empty() ? std::nullopt : std::optional<std::string>(category),
                                    std::nullopt, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void SceneHUD::setSection(const std::string& type, bool fromClick, bool fromEvent, double forcedStartingIndex) {
    if (type == "back") {
        broadcastEvent("clickedBack");
        return;
    }
    auto self = weak_from_this().lock();
    if (type != "moveperson" && scene) {
        scene->selectTavi(-1);
        scene->hideTaviSelector();
    }
    HUD::setSection(type, fromClick, fromEvent, forcedStartingIndex);
    if (type == "addperson") sendScroller(events::ShowScrollerEvent::SHOW_SCROLLER, "mine");
    if (std::find(sectionNames.begin(), sectionNames.end(), type) == sectionNames.end()) return;
    cleanupTabRow(false, true);
    auto subs = subSections.find(type);
    if (subs != subSections.end()) {
        setupTabRow(subs->second, true);
        setSubSection(subs->second.front());
    } else {
        setSubSection("none");
    }
}

void SceneHUD::autoSelectFigure() {
    if (!scene || scene->selectedTaviIndex != -1 || scene->tavis.empty()) return;
    try {
        scene->selectTavi(0, false);
    } catch (const std::exception& error) {
        Tracer::error("Error auto-selecting a Tavi: ", error.what());
    }
}

void SceneHUD::setSubSection(const std::string& type, bool fromClick) {
    auto self = weak_from_this().lock();
    HUD::setSubSection(type, fromClick);
    if (type == "pose" || type == "props" || type == "clothes" || type == "emote") autoSelectFigure();
    if (type != "new_bg" && currentSection.value_or("") != "addperson")
        sendScroller(events::ShowScrollerEvent::REMOVE_SCROLLER);
}

void SceneHUD::updateScreen() { HUD::updateScreen(); }

void SceneHUD::destroy() {
    scene = nullptr;
    HUD::destroy();
}

}  // namespace customerGame::models
