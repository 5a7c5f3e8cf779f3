/*
 * Keeps cards as flat strings of tokens separated by "{" and turns them into records and back. A
 * lookup finds the string's index and parses it anew on each call, so changing a returned record
 * leaves the store alone until saveTrovecard writes it back. Saving builds the string first, puts
 * it in the list and then asks UserData to persist. Writer and reader rely on the same fixed token
 * order, so a change to one needs the matching change in the other.
 */
#include "customerGame/managers/TrovecardManager.h"

#include <array>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/SceneManager.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::managers {

using data::RecordText;
using data::RecordValue;
using wendmoor::api::utils::Tracer;

namespace {

// Six leading fields, the figure, six back texts and the closing "end": 6 + 1 + 6 + 1 = 14.
constexpr std::size_t kCardTokens = 14;
// The order is part of the saved format: the writer emits these names in turn and the reader fills
// them from tokens 7 to 12. Reordering them would swap the texts of cards already saved.
constexpr std::array<const char*, 6> kBackTexts = {"firstAppearanceText", "infoText",  "hometownText",
                                                   "occupationText",      "lovesText", "hatesText"};

}  // namespace

TrovecardManager::TrovecardManager(core::GameModule* gameObj) : gameObj(gameObj) {}

// Appends to what is already held; a caller that wants to replace the list calls clearAllData
// first.
void TrovecardManager::loadAllTrovecards(const std::vector<std::string>& list) {
    trovecards.insert(trovecards.end(), list.begin(), list.end());
}

int TrovecardManager::getIndexForID(double workerID) const {
    std::string prefix = RecordText::numberText(workerID);
    for (std::size_t i = 0; i < trovecards.size(); ++i) {
        if (trovecards[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<TrovecardManager::RecordObject> TrovecardManager::getDataForID(double workerID) const {
    int index = getIndexForID(workerID);
    if (index < 0) return std::nullopt;
    return trovecardStringToObject(trovecards[static_cast<std::size_t>(index)]);
}

std::optional<TrovecardManager::RecordObject> TrovecardManager::getDataForIndex(int index) const {
    if (index < 0 || index >= getTotalTrovecards()) return std::nullopt;
    return trovecardStringToObject(trovecards[static_cast<std::size_t>(index)]);
}

double TrovecardManager::getWorkerIDForIndex(int index) const {
    auto card = getDataForIndex(index);
    // -999 means there is no card at that index.
    return card ? card->number("workerID") : -999;
}

bool TrovecardManager::saveTrovecard(const RecordObject& obj) {
    std::optional<std::string> text = trovecardDataObjectToString(obj);
    if (!text) {
        Tracer::error("Error saving card for workerID " + obj.text("workerID") + ": the card has no figure");
        return false;
    }
    // Copied before the list is touched, so a failed save can undo a replaced card as well as an
    // appended one.
    std::vector<std::string> before = trovecards;
    int index = getIndexForID(obj.number("workerID"));
    if (index >= 0) {
        trovecards[static_cast<std::size_t>(index)] = *text;
    } else {
        trovecards.push_back(*text);
    }
    if (data::UserData::saveDataOf(gameObj, "your card").ok()) return true;
    trovecards = std::move(before);
    return false;
}

bool TrovecardManager::deleteTrovecard(double workerID) {
    int index = getIndexForID(workerID);
    if (index < 0) return false;
    // Later cards move down by one, so an index fetched before this call may no longer fit.
    trovecards.erase(trovecards.begin() + index);
    return true;
}

std::optional<std::string> TrovecardManager::trovecardDataObjectToString(const RecordObject& obj) {
    const RecordValue* tavi = obj.find("tavi");
    // A missing figure and a value that is not an object are both refused.
    if (!tavi || !tavi->object()) return std::nullopt;
    std::string out;
    for (const char* name : {"workerID", "subtitle", "background", "bgX", "bgY", "bgScale"}) {
        out += obj.text(name) + "{";
    }
    out += SceneManager::taviEntryToString(*tavi->object()) + "{";
    for (const char* name : kBackTexts) out += obj.text(name) + "{";
    return out + "end";
}

TrovecardManager::RecordObject TrovecardManager::trovecardStringToObject(std::string_view text) {
    std::vector<std::string> tokens = RecordText::split(text, '{');
    bool damaged = tokens.size() < kCardTokens;
    // A string cut short before its figure has none, rather than a figure of
    // empty tokens (at scale 0, nowhere).
    const bool hasFigure = tokens.size() > 6 && !tokens[6].empty();
    // Pads but never cuts, so tokens 0 to 12 can be read below. A text of 9 tokens keeps its
    // figure and first two back texts, and the other four read as empty.
    tokens.resize(std::max(tokens.size(), kCardTokens));
    RecordObject card;
    card.set("workerID", RecordText::toNumber(tokens[0]));
    card.set("subtitle", tokens[1]);
    card.set("background", tokens[2]);
    card.set("bgX", RecordText::toNumber(tokens[3]));
    card.set("bgY", RecordText::toNumber(tokens[4]));
    card.set("bgScale", RecordText::toNumber(tokens[5]));
    if (hasFigure) {
        card.set("tavi", SceneManager::taviStringToEntry(tokens[6], damaged));
    } else {
        card.set("tavi", nullptr);
    }
    for (std::size_t i = 0; i < kBackTexts.size(); ++i) card.set(kBackTexts[i], tokens[7 + i]);
    if (damaged) {
        // The text is split again because tokens has been padded by now and no longer shows how
        // many arrived.
        Tracer::error("Error reading card string: missing tokens, read as empty (" +
                      std::to_string(RecordText::split(text, '{').size()) + " of 14)");
    }
    return card;
}

}  // namespace customerGame::managers
