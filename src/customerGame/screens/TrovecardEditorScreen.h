#pragma once

#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/screens/SceneEditorScreen.h"

namespace runtime::display {
class Clip;
}

namespace customerGame::screens {

// The front of one Tavi's card, edited as a scene of 286 by 400 units that
// holds that Tavi alone, with the card frame (name and subtitle) drawn over
// the box. Everything else (touch editing, pose, expressions, props, the
// background choice, the click gate) is the scene editor's; the flag
// `isTrovecardEditor` switches its card forms on.
//
// The Tavi is always drawn from its live record, whatever snapshot the card
// holds; saving stores the card with the snapshot refreshed and leaves its
// back texts as they were. Leaving always goes to the card preview.
//
// The card preview also builds one, never held by the hub, only to draw the
// card front once the background notice has come.
class TrovecardEditorScreen : public SceneEditorScreen {
public:
    static inline const std::string BACKGROUND_LOADED = "editorBackgroundLoaded";
    // Sent instead when the card's background cannot be shown, so that a
    // preview waiting to draw the front still gets its card.
    static inline const std::string BACKGROUND_FAILED = "editorBackgroundFailed";

    TrovecardEditorScreen(core::GameModule* gameObj, const data::RecordObject& card);
    TrovecardEditorScreen(core::GameModule* gameObj, const data::TrovecardData& card);
    ~TrovecardEditorScreen() override;

    void setSceneSize() override;
    void closeEditorScreen() override;
    void setupOverlay(bool adding = true) override;
    void updateOverlay() override;
    void destroy() override;
    void onChangeName(runtime::events::Event& event) override;
    void onClickedFinish(runtime::events::Event& event) override;
    void setBackgroundFailed() override;

    // The scene record the base edits, made from a card's object form: its
    // one figure carries the Tavi's live record string.
    data::RecordObject convertTrovecardDataToSceneData(const data::RecordObject& card) const;
    // The card keys of the scene as it stands; the back texts are the copy's.
    data::RecordObject convertSceneDataToTrovecardData() const;

    std::optional<data::TrovecardData> trovecardData;
    std::shared_ptr<runtime::display::Clip> trovecardOverlay;

private:
    void setup(const data::RecordObject& card);
    void showSubtitle();
    bool cardDestroyed = false;
    std::shared_ptr<bool> cardAlive = std::make_shared<bool>(true);
};

}  // namespace customerGame::screens
