/*
 * Stored Tavis stay in text form: each lookup finds a string in the list and parses it afresh, and
 * each save writes the whole record again. Changes follow one pattern: copy the old state, alter
 * the list, persist, and put the copy back if persisting fails. dataObjectToString and
 * dataStringToObject define the format through one token table, and the other methods build on
 * them. Deleting a Tavi also removes its card from the card store, so both stores take part in
 * that rollback.
 */
#include "customerGame/managers/TaviManager.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/IdentifierClock.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::managers {

using data::RecordText;
using data::RecordValue;
using wendmoor::api::utils::Tracer;

namespace {

enum class TokenKind { Number, Color, Text, Name, Rounded };

// The position in the table below is the position in the stored string, so reordering or inserting
// entries would make existing records read into the wrong fields.
struct Token {
    const char* name;
    TokenKind kind;
};

// The 34 fields of the record string, in token order.
constexpr std::array<Token, 34> kTokens = {{
    {"workerID", TokenKind::Number},
    {"workerName", TokenKind::Name},
    {"gender", TokenKind::Text},
    {"skinTone", TokenKind::Color},
    {"hairColor", TokenKind::Color},
    {"freckles", TokenKind::Number},
    {"eyeStyle", TokenKind::Number},
    {"eyeDefaultExpression", TokenKind::Number},
    {"eyeHeight", TokenKind::Number},
    {"eyeSpacing", TokenKind::Number},
    {"mouthStyle", TokenKind::Number},
    {"mouthDefaultExpression", TokenKind::Number},
    {"mouthHeight", TokenKind::Number},
    {"mouthScale", TokenKind::Rounded},
    {"headHeight", TokenKind::Number},
    {"headScale", TokenKind::Rounded},
    {"headForward", TokenKind::Number},
    {"neckScale", TokenKind::Number},
    {"weightScale", TokenKind::Rounded},
    {"shirt", TokenKind::Text},
    {"jacket", TokenKind::Text},
    {"pants", TokenKind::Text},
    {"hair", TokenKind::Text},
    {"hat", TokenKind::Text},
    {"shoes", TokenKind::Text},
    {"facialhair", TokenKind::Text},
    {"bangs", TokenKind::Text},
    {"acca", TokenKind::Text},
    {"accb", TokenKind::Text},
    {"accc", TokenKind::Text},
    {"accd", TokenKind::Text},
    {"bodyStretch", TokenKind::Number},
    {"neckStretchOffset", TokenKind::Number},
    {"waistScale", TokenKind::Number},
}};

// Colors become unsigned 32-bit values, and scales are rounded when read, not when written. In a
// name, '~' turns back into the apostrophe it replaced, so O~Neil reads as O'Neil.
RecordValue readToken(TokenKind kind, const std::string& token) {
    switch (kind) {
        case TokenKind::Number: return RecordText::toNumber(token);
        case TokenKind::Color: return RecordText::toUint32(RecordText::toNumber(token));
        case TokenKind::Rounded: return RecordText::roundTo3(RecordText::toNumber(token));
        case TokenKind::Name: return RecordText::replaceFirst(token, '~', '\'');
        case TokenKind::Text: break;
    }
    return token;
}

// The first stored string that begins with the identifier's text.
int findByPrefix(const std::vector<std::string>& list, double id) {
    std::string prefix = RecordText::numberText(id);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TaviManager::TaviManager(core::GameModule* gameObj) : gameObj(gameObj) {}

void TaviManager::loadAllTavis(const std::vector<std::string>& list) {
    // Appends to what is already held; call clearAllData first to replace the list.
    tavis.insert(tavis.end(), list.begin(), list.end());
}

// The search works on the raw strings without parsing them, which relies on workerID being the
// first token of a record.
int TaviManager::getIndexForID(double id) const { return findByPrefix(tavis, id); }

// Gives nothing both for an unknown identifier and for a stored string that fails the format
// checks.
std::optional<TaviManager::RecordObject> TaviManager::getDataForID(double id) const {
    int index = getIndexForID(id);
    if (index < 0) return std::nullopt;
    return dataStringToObject(tavis[static_cast<std::size_t>(index)]);
}

std::optional<TaviManager::RecordObject> TaviManager::getDataForIndex(int index) const {
    if (index < 0 || index >= getTotalTavis()) return std::nullopt;
    return dataStringToObject(tavis[static_cast<std::size_t>(index)]);
}

double TaviManager::getWorkerIDForIndex(int index) const {
    auto record = getDataForIndex(index);
    // -999 marks a bad index or an unreadable record, and stays distinct from -1, which means a
    // Tavi not yet saved.
    return record ? record->number("workerID") : -999;
}

bool TaviManager::saveTavi(RecordObject& obj) {
    std::vector<std::string> before = tavis;
    // obj is copied too, because a new identifier is written into it before it is known whether
    // persisting succeeds.
    const RecordObject given = obj;
    double id = obj.number("workerID");
    if (id == -1) {
        obj.set("workerID", IdentifierClock::newIdentifier());
        tavis.insert(tavis.begin(), dataObjectToString(obj));
    } else {
        int index = getIndexForID(id);
        if (index >= 0) {
            // An existing Tavi keeps its place in the list; only new ones go to the front.
            tavis[static_cast<std::size_t>(index)] = dataObjectToString(obj);
        } else {
            Tracer::error("Couldn't find existing Tavi for workerID " + RecordText::numberText(id) +
                          ".  Create a new one instead....");
            // The identifier given is kept here; a fresh one is made only for -1.
            tavis.insert(tavis.begin(), dataObjectToString(obj));
        }
    }
    if (persist()) return true;
    tavis = std::move(before);
    obj = given;
    return false;
}

bool TaviManager::deleteTavi(double id) {
    std::vector<std::string> before = tavis;
    std::vector<std::string> cardsBefore;
    // The cards are copied before anything is removed, since the rollback below has to restore
    // both stores.
    if (gameObj && gameObj->trovecardManager) cardsBefore = gameObj->trovecardManager->getDataToSave();
    int index = getIndexForID(id);
    if (index >= 0) tavis.erase(tavis.begin() + index);
    // Runs before persisting so that one write covers the Tavi and its card. Both steps happen
    // even when no Tavi matched, and the answer is then false.
    deleteCard(id);
    if (persist(true)) return index >= 0;
    tavis = std::move(before);
    if (gameObj && gameObj->trovecardManager) {
        gameObj->trovecardManager->clearAllData();
        gameObj->trovecardManager->loadAllTrovecards(cardsBefore);
    }
    return false;
}

std::string TaviManager::createSceneString(const RecordObject& obj) { return dataObjectToString(obj); }

std::string TaviManager::createSceneString(const data::WorkerData& worker) {
    return dataObjectToString(worker.getDataToSave());
}

std::optional<TaviManager::RecordObject> TaviManager::getDataFromSceneString(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return dataStringToObject(*text);
}

// The digits are reversed, the first three skipped and up to five taken. For -1 the number
// 1234567890 is used: reversed it is 0987654321, which gives 76543. A shorter 12345 gives 21.
std::string TaviManager::getPINForID(double id) {
    double number = id == -1 ? 1234567890 : id;
    std::string digits = RecordText::numberText(number);
    std::reverse(digits.begin(), digits.end());
    // substr throws when the start lies beyond the end, so numbers of three digits or fewer give
    // an empty code instead.
    std::string code = digits.size() > 3 ? digits.substr(3, 5) : std::string();
    Tracer::log("Worker ID: " + RecordText::numberText(number) + ".  PIN = " + code);
    return code;
}

std::string TaviManager::generateBinaryString(double id, const std::optional<std::string>& extra) const {
    std::string text;
    // Parsing and writing again brings an older, shorter record to the full 34 fields. An unknown
    // identifier leaves the text empty, so only the extra part, with its leading '|', is encoded.
    if (auto record = getDataForID(id)) text = dataObjectToString(*record);
    if (extra) text += "|" + *extra;
    std::string bits;
    bits.reserve(text.size() * 8);
    // Eight characters for each byte, highest bit first: 'A' is 65 and becomes 01000001.
    for (unsigned char byte : text) bits += std::bitset<8>(byte).to_string();
    return bits;
}

TaviManager::RecordObject& TaviManager::combineDataWithSceneString(RecordObject& obj,
                                                                    const std::optional<std::string>& text) {
    if (!text) return obj;
    std::vector<std::string> tokens = RecordText::split(*text, '|');
    // This text has its own order of nine clothing and accessory slots, without hair, facial hair
    // or bangs, and no closing token. Slots beyond the last token keep their value in obj, and
    // surplus tokens are ignored.
    static constexpr std::array<const char*, 9> slots = {"shirt", "jacket", "pants", "hat", "shoes",
                                                         "acca",  "accb",   "accc",  "accd"};
    for (std::size_t i = 0; i < slots.size() && i < tokens.size(); ++i) obj.set(slots[i], tokens[i]);
    return obj;
}

// Each of the 34 fields is followed by '|', then comes the closing word, so a written record
// splits into 35 tokens. Only the longest of the three accepted forms is ever written.
std::string TaviManager::dataObjectToString(const RecordObject& obj) {
    std::string out;
    for (const Token& token : kTokens) {
        std::string value = obj.text(token.name);
        if (token.kind == TokenKind::Name) value = RecordText::replaceFirst(value, '\'', '~');
        out += value;
        out += '|';
    }
    out += "end";
    return out;
}

std::optional<TaviManager::RecordObject> TaviManager::dataStringToObject(std::string_view text) {
    std::vector<std::string> tokens = RecordText::split(text, '|');
    std::size_t count = tokens.size();
    // Three lengths are valid, each counting the closing word: 32 stops after accd, 34 adds
    // bodyStretch and neckStretchOffset, and 35 adds waistScale.
    if (tokens.back() != "end" || (count != 32 && count != 34 && count != 35)) {
        Tracer::error("[TM] Error with data string, not a valid worker object.  Final item = " + tokens.back() +
                      ", Length = " + std::to_string(count));
        return std::nullopt;
    }
    RecordObject record;
    // Tokens 0 to 30, workerID to accd, sit at the same positions in all three forms.
    for (std::size_t i = 0; i <= 30; ++i) record.set(kTokens[i].name, readToken(kTokens[i].kind, tokens[i]));
    if (count > 32) {
        record.set("bodyStretch", RecordText::toNumber(tokens[31]));
        record.set("neckStretchOffset", RecordText::toNumber(tokens[32]));
    } else {
        // Older lengths lack these values, so neutral ones are filled in and the record always has
        // all 34 fields.
        record.set("bodyStretch", 1);
        record.set("neckStretchOffset", 0);
    }
    // In the 34-token form, position 33 holds the closing word, so waistScale may be read from
    // there only when there are 35.
    record.set("waistScale", count == 35 ? RecordText::toNumber(tokens[33]) : 0.0);
    return record;
}

bool TaviManager::persist(bool deleting) const {
    return data::UserData::saveDataOf(gameObj, "your Tavi", deleting).ok();
}

void TaviManager::deleteCard(double id) const {
    // Without a card store there is nothing to remove, and the Tavi can still be deleted.
    if (gameObj && gameObj->trovecardManager) gameObj->trovecardManager->deleteTrovecard(id);
}

}  // namespace customerGame::managers
