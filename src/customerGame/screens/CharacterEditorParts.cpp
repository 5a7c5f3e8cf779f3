#include "customerGame/screens/CharacterEditorParts.h"

#include "customerGame/screens/FinishOnlyMenu.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

// Until the body and clothes menus are part of the build, each mode shows a
// menu with only the finish tab, so a Tavi can be named and saved.
CharacterEditorParts::MenuFactory finishOnly(const std::string& which) {
    return [which](core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container,
                   data::WorkerData* workerData) -> std::shared_ptr<CharacterEditorMenu> {
        Tracer::info("The " + which + " menu is not there yet: a menu with only the finish tab stands in");
        return std::make_shared<FinishOnlyMenu>(gameObj, container, workerData);
    };
}

}  // namespace

CharacterEditorParts& CharacterEditorParts::installed() {
    static CharacterEditorParts parts{finishOnly("body"), finishOnly("clothes"), {}, {}};
    return parts;
}

}  // namespace customerGame::screens
