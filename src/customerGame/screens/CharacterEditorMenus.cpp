/*
 * Wraps the tabbed menus and the colour overlay in small adapters that implement the editor's
 * interfaces, so the editor screen can drive them without knowing their concrete types. The
 * factory functions hand out lambdas that capture nothing, and no part is built until the editor
 * calls one with its game module, container and shared Tavi record. The adapters own the part they
 * wrap and pass calls straight on. The filter grid has no adapter, because the editor works with
 * its base type directly.
 */
#include "customerGame/screens/CharacterEditorMenus.h"

#include <memory>
#include <string>
#include <utility>

#include "customerGame/models/BodyHUD.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/ColorOverlay.h"
#include "customerGame/models/ScrollingFilterTileSet.h"
#include "customerGame/screens/CharacterEditorColorPanel.h"
#include "customerGame/screens/CharacterEditorMenu.h"

namespace customerGame::screens {

namespace {

// Forwards the editor's calls to a tabbed menu; the menu itself knows
// nothing of the editor.
template <class Menu>
class MenuPart : public CharacterEditorMenu {
public:
    explicit MenuPart(std::shared_ptr<Menu> menu) : menu(std::move(menu)) {}

    void showHUD() override { menu->showHUD(); }
    void hideHUD() override { menu->hideHUD(); }
    void updateScreen() override { menu->updateScreen(); }
    void setSection(const std::string& type, bool fromClick, bool fromEvent, double forcedStartingIndex) override {
        // The menu may be destroyed by a listener while it shows the section.
        auto keep = menu;
        // The call goes through the local copy, since this adapter and its own `menu` member may
        // be gone before the call returns.
        keep->setSection(type, fromClick, fromEvent, forcedStartingIndex);
    }
    void layoutMenu() override { menu->layoutHUD(); }
    // A menu that has no section yet gives "", which the editor's rerunSection takes as nothing to
    // run again.
    std::string currentSectionName() const override { return menu->currentSection.value_or(""); }
    void destroy() override { menu->destroy(); }

protected:
    // Protected rather than private, so that the two derived adapters can reach the operations
    // that just their own menu type has.
    std::shared_ptr<Menu> menu;
};

// Adds the body-only operations; the clothes-only ones keep the interface's empty bodies, so
// calling them here does nothing.
class BodyMenuPart : public MenuPart<models::BodyHUD> {
public:
    using MenuPart::MenuPart;
    void enableSubSection(const std::string& type) override { menu->enableSubSection(type); }
    void disableSubSection(const std::string& type) override { menu->disableSubSection(type); }
    void getAvailableHair() override { menu->getAvailableHair(); }
};

// The counterpart for the clothes menu; here the body-only operations are the ones left with empty
// bodies.
class ClothesMenuPart : public MenuPart<models::ClothesHUD> {
public:
    using MenuPart::MenuPart;
    void setFilter(const std::string& which, const std::string& key) override { menu->setFilter(which, key); }
    void showBookmarkPanel(const std::string& bookmarkID) override { menu->showBookmarkPanel(bookmarkID); }
    void removeBookmarkPanel(bool cancel) override { menu->removeBookmarkPanel(cancel); }
    void disableSaveOutfit() override { menu->disableSaveOutfit(); }
};

class ColorOverlayPart : public CharacterEditorColorPanel {
public:
    explicit ColorOverlayPart(std::unique_ptr<models::ColorOverlay> overlay) : overlay(std::move(overlay)) {}
    void showColorPanel(const std::string& sku, bool pulse) override { overlay->showColorPanel(sku, pulse); }
    void hideColorPanel() override { overlay->hideColorPanel(); }
    void removeColorPalette() override { overlay->removeColorPalette(); }
    void updateScreen() override { overlay->updateScreen(); }
    void layoutPanel() override { overlay->layoutOverlay(); }
    void destroy() override { overlay->destroy(); }

private:
    // Sole owner of the overlay: it is freed with this adapter, whose own lifetime the editor
    // holds through a shared pointer.
    std::unique_ptr<models::ColorOverlay> overlay;
};

}  // namespace

CharacterEditorParts::MenuFactory CharacterEditorMenus::bodyMenu() {
    // The container and the Tavi record are passed on, not copied here, so the caller's record has
    // to outlive the menu.
    return [](core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container,
              data::WorkerData* workerData) -> std::shared_ptr<CharacterEditorMenu> {
        return std::make_shared<BodyMenuPart>(std::make_shared<models::BodyHUD>(gameObj, container, workerData));
    };
}

CharacterEditorParts::MenuFactory CharacterEditorMenus::clothesMenu() {
    return [](core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container,
              data::WorkerData* workerData) -> std::shared_ptr<CharacterEditorMenu> {
        return std::make_shared<ClothesMenuPart>(std::make_shared<models::ClothesHUD>(gameObj, container, workerData));
    };
}

CharacterEditorParts::ColorPanelFactory CharacterEditorMenus::colorOverlay() {
    return [](core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container,
              data::WorkerData* workerData) -> std::shared_ptr<CharacterEditorColorPanel> {
        return std::make_shared<ColorOverlayPart>(std::make_unique<models::ColorOverlay>(gameObj, container, workerData));
    };
}

CharacterEditorParts::FilterGridFactory CharacterEditorMenus::filterGrid() {
    return [](core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container,
              const std::vector<std::string>& keys, int selectedIndex,
              double viewHeight) -> std::shared_ptr<models::ScrollingTileSet> {
        // The keys are copied into a shared list, so the grid does not depend on the caller's
        // vector, which in the editor is a local of the handler that opens the grid.
        auto items = std::make_shared<models::ScrollingTileSet::Items>(keys.begin(), keys.end());
        return models::ScrollingTileSet::create<models::ScrollingFilterTileSet>(
            gameObj, container, items, selectedIndex, viewHeight, true, std::string("Choose Item Type:"));
    };
}

}  // namespace customerGame::screens
