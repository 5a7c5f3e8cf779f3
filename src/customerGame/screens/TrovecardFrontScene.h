#pragma once

#include <functional>
#include <memory>
#include <string>

#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"

namespace runtime::display {
class Container;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::models {
class ExternalClip;
class WorkerTavi;
}  // namespace customerGame::models

namespace customerGame::screens {

// The card front as a scene of 286 by 400 scene units, built only to be drawn
// into the card's picture: the card's background and its Tavi, drawn from the
// Tavi's live record in the card's pose, expressions, place and flip. It is
// never shown (its holder stays off the display list) and takes no input.
//
// When the background has loaded it sends "editorBackgroundLoaded" on the bus,
// the notice the card preview waits for before it draws the front. A
// background that cannot be loaded sends the same notice after logging the
// failure: the card is then drawn with nothing behind the Tavi, which the
// picture's black fill shows, instead of the preview waiting for ever.
class TrovecardFrontScene {
public:
    static inline const std::string BACKGROUND_LOADED = "editorBackgroundLoaded";

    TrovecardFrontScene(core::GameModule* gameObj, const data::TrovecardData& card);
    ~TrovecardFrontScene();
    TrovecardFrontScene(const TrovecardFrontScene&) = delete;
    TrovecardFrontScene& operator=(const TrovecardFrontScene&) = delete;

    void destroy();

    core::GameModule* gameObj = nullptr;
    // The scene box, in scene units from (0, 0) to (286, 400).
    std::shared_ptr<runtime::display::Container> holder;
    std::shared_ptr<models::ExternalClip> backgroundClip;
    bool backgroundFailed = false;

private:
    void setBackgroundLoaded();
    void setBackgroundFailed();

    data::WorkerData workerData;
    std::shared_ptr<runtime::display::Container> figure;
    std::unique_ptr<models::WorkerTavi> tavi;
    std::string background;
};

}  // namespace customerGame::screens
