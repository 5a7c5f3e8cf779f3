#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Container;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}
namespace customerGame::models {
class ScrollingTileSet;
}

namespace customerGame::screens {

class CharacterEditorMenu;
class CharacterEditorColorPanel;

// The one place where the Tavi editor gets the parts it is built from: its
// body menu, its clothes menu, its colour overlay and the item-type filter
// grid. Each factory is given the game module, the container to build in
// and (for the menus and the overlay) the Tavi record that the editor
// shares with them. A factory left empty makes the editor go without that
// part and log that it is not there yet; `installed()` holds what this
// build has, and tests may swap in their own for their duration.
struct CharacterEditorParts {
    using Container = runtime::display::Container;
    using MenuFactory = std::function<std::shared_ptr<CharacterEditorMenu>(
        core::GameModule* gameObj, const std::shared_ptr<Container>& container, data::WorkerData* workerData)>;
    using ColorPanelFactory = std::function<std::shared_ptr<CharacterEditorColorPanel>(
        core::GameModule* gameObj, const std::shared_ptr<Container>& container, data::WorkerData* workerData)>;
    // keys: the filter keys of the slot; selectedIndex: the current one's
    // place; viewHeight: the grid's visible height; titled "Choose Item Type:".
    using FilterGridFactory = std::function<std::shared_ptr<models::ScrollingTileSet>(
        core::GameModule* gameObj, const std::shared_ptr<Container>& container, const std::vector<std::string>& keys,
        int selectedIndex, double viewHeight)>;

    MenuFactory bodyMenu;
    MenuFactory clothesMenu;
    ColorPanelFactory colorOverlay;
    FilterGridFactory filterGrid;

    static CharacterEditorParts& installed();
};

}  // namespace customerGame::screens
