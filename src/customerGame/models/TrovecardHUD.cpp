/*
 * Switches the card-back menu between its text panels. Both the virtual `setSection` and the
 * constructor go through `chooseSection`, which updates the base menu, retires the old panels and
 * builds the one for the chosen section from the text that `textFor` finds. `destroy` takes the
 * same path with a key that matches no panel, so panels are torn down in one place.
 */
#include "customerGame/models/TrovecardHUD.h"

#include "customerGame/data/TrovecardData.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/TextPanel.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace customerGame::models {

namespace {
constexpr double PANEL_TOP = 35;
}

TrovecardHUD::TrovecardHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                           data::TrovecardData* card)
    : HUD(gameObj, std::move(container), sectionNames, lowerSectionNames, true), trovecardData(card) {
    // No shared_ptr owns the menu during construction, so `keepAlive` is empty in this call.
    chooseSection("info", false, false);
}

TrovecardHUD::~TrovecardHUD() = default;

// The pointer leads into the card itself, so a write through it changes the card; it must not be
// used after the card is gone.
std::string* TrovecardHUD::textFor(const std::string& section) const {
    if (!trovecardData) return nullptr;
    if (section == "info") return &trovecardData->infoText;
    if (section == "hometown") return &trovecardData->hometownText;
    // The key and the field differ in name here: the "finish" section edits the first-appearance
    // text.
    if (section == "finish") return &trovecardData->firstAppearanceText;
    if (section == "occupation") return &trovecardData->occupationText;
    if (section == "loves") return &trovecardData->lovesText;
    if (section == "hates") return &trovecardData->hatesText;
    return nullptr;
}

// The last two arguments are ignored, and a section chosen this way never opens its text entry by
// itself.
void TrovecardHUD::setSection(const std::string& type, bool fromClick, bool, double) {
    chooseSection(type, fromClick, false);
}

void TrovecardHUD::chooseSection(const std::string& type, bool fromClick, bool openNow) {
    // Returns before anything is touched, so the current section and its panel stay up while
    // listeners decide what to do.
    if (type == "back") {
        broadcastEvent("clickedBack");
        return;
    }
    // Keeps the menu alive when a panel's notice leads to its destruction.
    auto keepAlive = weak_from_this().lock();
    HUD::setSection(type, fromClick);

    // Hands out a copy, empty when there is no card or no such text; the panel then edits its own
    // string, not the card's.
    auto text = [this](const std::string& section) {
        const std::string* t = textFor(section);
        return t ? *t : std::string();
    };
    // `destroy` comes before the reset because dropping this reference alone would leave the panel
    // standing if something else still held it.
    auto retire = [](auto& panel) {
        if (panel) panel->destroy();
        panel.reset();
    };
    // `panel` points at the menu's own member, so the loop can both retire the old panel and store
    // the new one through it.
    struct Slot {
        const char* section;
        std::shared_ptr<TextPanel>* panel;
        bool isShortText;
    };
    const Slot slots[] = {{"info", &infoPanel, false},
                          {"hometown", &hometownPanel, true},
                          {"occupation", &occupationPanel, true},
                          {"loves", &lovesPanel, true},
                          {"hates", &hatesPanel, true}};
    // Every slot is retired, the chosen one included, so choosing the current section again closes
    // its open entry and starts over. Slots go in table order: moving from "hates" to "info"
    // builds the new panel before the old one is retired.
    for (const auto& slot : slots) {
        retire(*slot.panel);
        if (type == slot.section && clip) {
            *slot.panel = std::make_shared<TextPanel>(gameObj, clip, frameLeft(), PANEL_TOP, slot.isShortText, true);
            (*slot.panel)->showPanel(text(type), openNow);
        }
    }
    retire(finishPanel);
    if (type == "finish" && clip) {
        finishPanel = std::make_shared<FinishPanel>(gameObj, clip, frameLeft(), PANEL_TOP, true);
        finishPanel->showPanel(text(type), openNow);
    }
}

// The panels sit on the design frame, whose left edge lies this far into the
// menu (which starts at the visible left edge).
double TrovecardHUD::frameLeft() const { return gameObj ? -gameObj->OFFSCREEN_LEFT : 0; }

// The panels' clips are shifted along with the menu instead of being built again, since retiring a
// panel would close a text entry open on it.
void TrovecardHUD::rebuildForNewEdges(double leftShift) {
    HUD::rebuildForNewEdges(leftShift);
    for (const auto& panel : {infoPanel, hometownPanel, occupationPanel, lovesPanel, hatesPanel}) {
        if (panel) shiftX(panel->clip, leftShift);
    }
    if (finishPanel) shiftX(finishPanel->clip, leftShift);
}

void TrovecardHUD::updateScreen() { HUD::updateScreen(); }

void TrovecardHUD::destroy() {
    if (!gameObj) return;
    // "nothing" names no panel, so every panel goes (an open entry with it).
    chooseSection("nothing", false, false);
    // The base goes after the panels, because their clips were added to the menu's `clip`. The
    // card is not owned, so its pointer is merely dropped, and `textFor` returns null from then
    // on.
    HUD::destroy();
    trovecardData = nullptr;
}

}  // namespace customerGame::models
