#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "customerGame/data/TrovecardData.h"
#include "customerGame/screens/CardBoxFit.h"

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class RecordObject;
}
namespace customerGame::events {
class AdDimensionEvent;
class ChangeNameEvent;
class ChangeSceneEvent;
}  // namespace customerGame::events
namespace customerGame::models {
class TrovecardHUD;
}

namespace customerGame::screens {

// Edits the six texts on the back of one Tavi's card: the card's back above
// a two-row menu, one tab per text. A tap on a tab or on the text on the card
// opens that text's panel; every change lays the back out again. Save stores
// the card, Back (confirmed) drops the changes; both lead to the card preview.
class TrovecardTextEditorScreen : public std::enable_shared_from_this<TrovecardTextEditorScreen> {
public:
    static constexpr double TEXT_SIZE = CARD_LINE_SIZE;

    TrovecardTextEditorScreen(core::GameModule* gameObj, const data::RecordObject* cardData);
    ~TrovecardTextEditorScreen();
    TrovecardTextEditorScreen(const TrovecardTextEditorScreen&) = delete;
    TrovecardTextEditorScreen& operator=(const TrovecardTextEditorScreen&) = delete;

    void setupScreen();
    void setupCard(bool add);
    void updateCardText();
    void sizePreview();
    void fillBackdrop();
    void updateScreen();
    void clickCardText(runtime::events::Event& event);

    void onChangeText(events::ChangeSceneEvent& event);
    void onChangeNameText(events::ChangeNameEvent& event);
    void onClickedBack(runtime::events::Event& event);
    void clickConfirmBack();
    void onClickedFinish(runtime::events::Event& event);
    void onAdDimensions(events::AdDimensionEvent& event);
    void onScreenResized(runtime::events::Event& event);
    void transitionReady();
    void closeEditorScreen();
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> clip;
    data::TrovecardData trovecardData;
    double lastAdHeight = 50;
    double hudHeight = 145;
    std::shared_ptr<runtime::display::Clip> previewClipBack;
    std::shared_ptr<models::TrovecardHUD> hud;

private:
    void subscribeBus(bool add);
    bool busSubscribed = false;
    bool leaving = false;
    std::uint64_t tickId = 0;
};

}  // namespace customerGame::screens
