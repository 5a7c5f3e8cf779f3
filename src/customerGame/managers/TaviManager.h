#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customerGame/data/RecordObject.h"

namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}

namespace customerGame::managers {

// Keeps every saved Tavi as one Tavi record string, newest first, turns
// object forms into record strings and back, and has the save data persisted
// after every change. Also derives a Tavi's card code and the bit-strip text
// of its exported card picture.
class TaviManager {
public:
    using RecordObject = data::RecordObject;

    // gameObj: the game module, not owned; it outlives the store.
    explicit TaviManager(core::GameModule* gameObj);

    void loadAllTavis(const std::vector<std::string>& list);
    std::vector<std::string> getDataToSave() const { return tavis; }
    void clearAllData() { tavis.clear(); }
    int getTotalTavis() const { return static_cast<int>(tavis.size()); }

    int getIndexForID(double id) const;
    std::optional<RecordObject> getDataForID(double id) const;
    std::optional<RecordObject> getDataForIndex(int index) const;
    double getWorkerIDForIndex(int index) const;

    // Stores the object form and persists; a new Tavi (workerID -1) gets the
    // current time as its identifier, written into obj. When the save data
    // cannot be written the store is as it was (obj keeps -1), the message
    // bar says why, and the answer is false.
    bool saveTavi(RecordObject& obj);
    // Removes the Tavi and its card, then persists once. Gives whether the
    // Tavi was there and is now gone: a deletion that cannot be persisted
    // is undone (and told on the message bar).
    bool deleteTavi(double id);

    static std::string createSceneString(const RecordObject& obj);
    static std::string createSceneString(const data::WorkerData& worker);
    static std::optional<RecordObject> getDataFromSceneString(const std::optional<std::string>& text);

    static std::string getPINForID(double id);
    std::string generateBinaryString(double id, const std::optional<std::string>& extra = std::nullopt) const;
    static RecordObject& combineDataWithSceneString(RecordObject& obj, const std::optional<std::string>& text);

    // The record string format itself; every reader and writer above goes
    // through these two. A string that fails the checks is logged and gives
    // nothing.
    static std::string dataObjectToString(const RecordObject& obj);
    static std::optional<RecordObject> dataStringToObject(std::string_view text);

private:
    bool persist(bool deleting = false) const;
    void deleteCard(double id) const;

    core::GameModule* gameObj;
    std::vector<std::string> tavis;
};

}  // namespace customerGame::managers
