#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customerGame/data/RecordObject.h"

namespace customerGame::core {
class GameModule;
}

namespace customerGame::managers {

// Keeps every saved card as one card string, keyed by its Tavi's
// identifier, in the order the cards were first saved.
class TrovecardManager {
public:
    using RecordObject = data::RecordObject;

    // gameObj: the game module, not owned; it outlives the store.
    explicit TrovecardManager(core::GameModule* gameObj);

    void loadAllTrovecards(const std::vector<std::string>& list);
    std::vector<std::string> getDataToSave() const { return trovecards; }
    void clearAllData() { trovecards.clear(); }
    int getTotalTrovecards() const { return static_cast<int>(trovecards.size()); }

    int getIndexForID(double workerID) const;
    std::optional<RecordObject> getDataForID(double workerID) const;
    std::optional<RecordObject> getDataForIndex(int index) const;
    double getWorkerIDForIndex(int index) const;

    // Replaces the card of that Tavi in place or appends it, then persists.
    // A card without a figure cannot be written: it is refused with an error
    // line and false. When the save data cannot be written the store is as
    // it was, the message bar says why, and the answer is false.
    bool saveTrovecard(const RecordObject& obj);
    // Does not persist: the Tavi deletion that calls it does.
    bool deleteTrovecard(double workerID);

    // Nothing for a card without a figure.
    static std::optional<std::string> trovecardDataObjectToString(const RecordObject& obj);
    static RecordObject trovecardStringToObject(std::string_view text);

private:
    core::GameModule* gameObj;
    std::vector<std::string> trovecards;
};

}  // namespace customerGame::managers
