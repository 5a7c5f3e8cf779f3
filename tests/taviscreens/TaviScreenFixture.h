/*
 * Gives the Tavi screen tests a game with a Tavi store and a clothing catalogue, plus helpers to
 * fill the store, build pointer events and step a screen. SetUp builds both on the game from the
 * base fixture, so the base set-up runs first, and saveTavis() can be used only after it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_screens/ScreenFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"

namespace taviscreens {

// A game module with the Tavi store (and catalogue) the two Tavi screens
// read, filled with `count` default Tavis named "Tavi 0", "Tavi 1", ...
// (newest first, identifiers 1000, 1001, ...).
class TaviScreenFixture : public app_screens::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
    }
    // Each worker is turned into its text form and loaded as stored records are, so index i holds
    // identifier 1000 + i. A count of 0 loads an empty list.
    void saveTavis(int count) {
        std::vector<std::string> records;
        for (int i = 0; i < count; ++i) {
            customerGame::data::WorkerData worker;
            worker.workerID = 1000 + i;
            worker.workerName = "Tavi " + std::to_string(i);
            records.push_back(customerGame::managers::TaviManager::dataObjectToString(worker.getDataToSave()));
        }
        game->taviManager->loadAllTavis(records);
    }
    static runtime::events::PointerEvent pointer(const std::string& type, double x, double y = 200) {
        return runtime::events::PointerEvent(type, 0, x, y);
    }
    // Calls updateScreen() directly, once per frame, so no stage has to run.
    static void tick(auto& screen, int frames = 1) {
        runtime::events::Event frame(runtime::events::Event::ENTER_FRAME);
        for (int i = 0; i < frames; ++i) screen.updateScreen(frame);
    }
};

}  // namespace taviscreens
