/*
 * Keeps scenes as nested text, with "{" between scene fields, "^" between figures or bubbles and
 * "*" between their fields, and keeps each scene's picture and thumbnail as PNG files named after
 * its identifier. Saving changes the list in memory, encodes the pictures, then has the storage
 * write them with the record save as the step before old files are replaced; a failure on the way
 * restores the list and the caller's record. Deleting runs the other way round, record first and
 * files after. Loading and clearing change the list without writing the save data.
 */
#include "customerGame/managers/SceneManager.h"

#include <array>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/IdentifierClock.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/StorageDirectory.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/ProgramTime.h"

namespace customerGame::managers {

using data::RecordObject;
using data::RecordText;
using data::RecordValue;
using wendmoor::api::utils::Tracer;

namespace {

// Seven plain fields, the figure list, the bubble list and the end mark.
constexpr std::size_t kSceneTokens = 10;
// The fourteen figure fields and the end mark.
constexpr std::size_t kFigureTokens = 15;
// The ten bubble fields and the end mark.
constexpr std::size_t kBubbleTokens = 11;

// The order is the storage order, and taviStringToEntry picks the text fields by position, so a
// name inserted in the middle would misread stored scenes and shift those positions.
constexpr std::array<const char*, 14> kFigureNames = {"workerID", "customerType", "x",         "y",
                                                      "scale",    "rotation",     "pose",      "eyeEmote",
                                                      "mouthEmote", "prop",       "clothingData", "flipped",
                                                      "depth",    "sitting"};
// Also the storage order; positions 1 and 7 are read as text by bubbleStringToEntry.
constexpr std::array<const char*, 10> kBubbleNames = {"bubbleID", "text",     "type", "x",        "y",
                                                      "scale",    "rotation", "font", "position", "depth"};

// The whole milliseconds since a start point read from now().
double now() { return runtime::loop::ProgramTime::runningMilliseconds(); }
long long elapsed(double since) { return static_cast<long long>(now() - since); }

std::string joinEntries(const RecordValue* list, std::string (*write)(const RecordObject&)) {
    std::string out;
    // A missing list is written like an empty one, and both read back as a list without entries.
    if (!list) return out;
    bool first = true;
    for (const RecordObject& entry : list->list()) {
        if (!first) out += '^';
        out += write(entry);
        first = false;
    }
    return out;
}

std::string bubbleEntryToString(const RecordObject& entry) {
    std::string out;
    for (const char* name : kBubbleNames) out += entry.text(name) + "*";
    return out + "end";
}

// The damaged flag is set here but never cleared, so one flag can be passed through all entries of
// a scene and report a fault in any of them.
RecordObject bubbleStringToEntry(std::string_view text, bool& damaged) {
    std::vector<std::string> tokens = RecordText::split(text, '*');
    // Only the number of pieces is tested, not the end mark; with fewer than ten at least one
    // field has no token.
    if (tokens.size() < kBubbleTokens - 1) damaged = true;
    // Padding with empty tokens keeps the indexing below in range; a longer list is not cut, its
    // extra tokens are just not read.
    tokens.resize(std::max(tokens.size(), kBubbleTokens));
    RecordObject entry;
    for (std::size_t i = 0; i < kBubbleNames.size(); ++i) {
        bool isText = i == 1 || i == 7;
        entry.set(kBubbleNames[i], isText ? RecordValue(tokens[i]) : RecordValue(RecordText::toNumber(tokens[i])));
    }
    return entry;
}

}  // namespace

SceneManager::SceneManager(core::GameModule* gameObj, std::shared_ptr<runtime::io::StorageDirectory> storage)
    : gameObj(gameObj), storage(std::move(storage)) {}

void SceneManager::loadAllScenes(const std::vector<std::string>& list) {
    // Appends in the given order, so the store must be cleared before a reload or scenes are
    // listed twice.
    scenes.insert(scenes.end(), list.begin(), list.end());
}

std::optional<SceneManager::RecordObject> SceneManager::getDataForIndex(int index) const {
    if (index < 0 || index >= getTotalScenes()) return std::nullopt;
    // A damaged string still gives a record here, so an empty answer means the index was out of
    // range.
    return sceneStringToObject(scenes[static_cast<std::size_t>(index)]);
}

std::optional<SceneManager::RecordObject> SceneManager::getDataForID(double sceneID) const {
    Tracer::log("---Trying to get data for ID: " + RecordText::numberText(sceneID));
    int index = getIndexForID(sceneID);
    if (index < 0) return std::nullopt;
    return sceneStringToObject(scenes[static_cast<std::size_t>(index)]);
}

int SceneManager::getIndexForID(double sceneID) const {
    // The identifier opens every stored scene string, so the search compares only the beginning
    // and returns the first match.
    std::string prefix = RecordText::numberText(sceneID);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return -1;
}

double SceneManager::getSceneIDForIndex(int index) const {
    auto scene = getDataForIndex(index);
    // -999 stands for an index without a scene; it differs from -1, which saveSceneWith reads as a
    // request for a new scene.
    return scene ? scene->number("sceneID") : -999;
}

bool SceneManager::saveScene(RecordObject& obj, const Bitmap& image, const Bitmap& thumb) {
    // A null or disposed buffer becomes an absent picture, which saveSceneWith skips, so the
    // record can be saved without it.
    Picture imageView = image && !image->disposed() ? Picture(viewOf(*image)) : std::nullopt;
    Picture thumbView = thumb && !thumb->disposed() ? Picture(viewOf(*thumb)) : std::nullopt;
    return saveSceneWith(obj, imageView, image && image->transparent(), thumbView, thumb && thumb->transparent());
}

runtime::io::RasterView SceneManager::viewOf(const runtime::display::PixelBuffer& buffer) {
    // The stride is divided by 4 because the view counts 32-bit pixels: a row of 256 bytes is 64
    // pixels. It may exceed the width, so it cannot be replaced by it.
    return runtime::io::RasterView(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(),
                                   buffer.height(), buffer.stride() / 4, true);
}

bool SceneManager::saveScene(RecordObject& obj, const Picture& image, const Picture& thumb) {
    // A raster view is written with its alpha channel here, while the buffer overload follows each
    // buffer's own transparency.
    return saveSceneWith(obj, image, true, thumb, true);
}

bool SceneManager::saveSceneWith(RecordObject& obj, const Picture& image, bool imageAlpha, const Picture& thumb,
                                 bool thumbAlpha) {
    // Both copies must precede the first change: a new scene writes its identifier into obj, and a
    // failure has to take that back as well.
    const std::vector<std::string> before = scenes;
    const RecordObject given = obj;
    double sceneID = obj.number("sceneID");
    const bool isNew = sceneID == -1;
    if (isNew) {
        // The identifier goes into obj before the record is turned into text, so the stored string
        // and the picture names carry the same number.
        sceneID = IdentifierClock::newIdentifier();
        obj.set("sceneID", sceneID);
        scenes.insert(scenes.begin(), sceneDataObjectToString(obj));
    } else {
        int index = getIndexForID(sceneID);
        if (index >= 0) {
            scenes[static_cast<std::size_t>(index)] = sceneDataObjectToString(obj);
        } else {
            // An unknown identifier is kept and the scene goes to the front. isNew stays false, so
            // a later failure does not remove picture files under that identifier.
            Tracer::error("Couldn't find existing Scene for sceneID " + RecordText::numberText(sceneID) +
                          ".  Create a new one instead...");
            scenes.insert(scenes.begin(), sceneDataObjectToString(obj));
        }
    }

    // Both pictures are encoded first and written together, so they share
    // the waits for the disk. Without a storage directory pictures are not
    // kept at all, by choice.
    runtime::io::IoResult result = runtime::io::IoResult::success();
    double start = now();
    std::vector<EncodedPicture> encoded;
    auto encode = [&](const Picture& picture, bool alpha, bool isThumb) {
        // After a failed first picture the second is not encoded, since result already holds the
        // failure. Without storage nothing is encoded and result stays a success, so the record is
        // still saved.
        if (!picture || !storage || !result) return;
        if (auto done = encodePicture(*picture, alpha, sceneID, isThumb)) {
            encoded.push_back(std::move(*done));
        } else {
            result = runtime::io::IoResult::failure("the scene picture could not be made");
        }
    };
    encode(image, imageAlpha, false);
    long long imageTime = elapsed(start);
    start = now();
    encode(thumb, thumbAlpha, true);
    long long thumbTime = elapsed(start);
    start = now();

    // The record is committed once the new pictures are on disk and before
    // they replace the old ones: a scene is never listed without its
    // pictures, nor its old record shown with new pictures.
    bool recordTried = false;
    bool recordCommitted = false;
    // Passed to the storage as a callback, so it reports through two flags: not tried, tried and
    // failed, or committed. The undo below needs to tell these apart.
    auto commitRecord = [&] {
        recordTried = true;
        runtime::io::IoResult saved = data::UserData::saveDataOf(gameObj, "your scene");
        recordCommitted = saved.ok();
        return saved;
    };
    // A failed encoding skips this step, leaving disk untouched. With no pictures the record is
    // saved directly; otherwise the save runs inside writePictures.
    if (result) result = encoded.empty() ? commitRecord() : writePictures(encoded, commitRecord);
    long long writeTime = elapsed(start);
    std::string timing =
        "Save Image: " + std::to_string(imageTime) + " ms. Thumb: " + std::to_string(thumbTime) +
        " ms. Write: " + std::to_string(writeTime) + " ms.";
    Tracer::log(timing);
    if (gameObj && gameObj->isDebugging) gameObj->showMessageBar(timing);
    if (result) return true;

    // Undone: the store, the caller's object form and the save data show
    // what was there before; a new scene leaves no picture behind.
    scenes = before;
    obj = given;
    // The record may have been saved before a later picture step failed. The list is already
    // restored at this point, so this second save writes the earlier state back.
    if (recordCommitted) data::UserData::saveDataOf(gameObj, "your scene");
    // Files of an existing scene stay, because they belong to the record just restored.
    if (isNew) removeImage(sceneID);
    const bool toldByTheSaveData = recordTried && !recordCommitted;
    // A failed record save counts as already announced; this covers the other failures, such as
    // encoding or writing a picture.
    if (!toldByTheSaveData && gameObj && gameObj->userData) gameObj->userData->announceFailedSave("your scene", result);
    return false;
}

bool SceneManager::deleteScene(double sceneID) {
    const std::vector<std::string> before = scenes;
    int index = getIndexForID(sceneID);
    if (index >= 0) scenes.erase(scenes.begin() + index);
    // Runs for an unknown identifier too; the save may succeed, yet the method then answers false
    // because nothing was removed.
    if (!data::UserData::saveDataOf(gameObj, "your scene", true)) {
        scenes = before;
        return false;
    }
    // The pictures go only once the record is gone for good.
    if (index >= 0) removeImage(sceneID);
    return index >= 0;
}

std::optional<std::string> SceneManager::picturePath(double sceneID, bool isThumb) const {
    // Paths come only from the identifier as a number: never from record
    // text, and a NaN or negative identifier names no file at all.
    if (!std::isfinite(sceneID) || sceneID < 0 || std::floor(sceneID) != sceneID) return std::nullopt;
    std::string folder = gameObj && gameObj->gameData ? gameObj->gameData->pathToSceneImages : "scenes/";
    // With the folder "scenes/", identifier 1234 gives "scenes/1234.png" for the picture and
    // "scenes/1234_b.png" for the thumbnail.
    return folder + RecordText::numberText(sceneID) + (isThumb ? "_b" : "") + ".png";
}

bool SceneManager::saveImage(const runtime::io::RasterView& img, double sceneID, bool isThumb) {
    // Writes just the file; the scene list and the save data are not touched.
    return writePicture(img, true, sceneID, isThumb);
}

bool SceneManager::saveImage(const runtime::display::PixelBuffer& img, double sceneID, bool isThumb) {
    // Checked before viewOf, which would otherwise read the pixels of a disposed buffer.
    if (img.disposed()) {
        Tracer::error("Error saving image: the picture was disposed");
        return false;
    }
    return writePicture(viewOf(img), img.transparent(), sceneID, isThumb);
}

std::optional<SceneManager::EncodedPicture> SceneManager::encodePicture(const runtime::io::RasterView& img,
                                                                       bool withAlpha, double sceneID,
                                                                       bool isThumb) {
    double start = now();
    std::optional<std::string> path = picturePath(sceneID, isThumb);
    // Checked before the encoding, so no work is spent on a picture that has nowhere to go. The
    // storage test also means that each encoded picture implies a storage directory, which
    // writePictures relies on.
    if (!path || !storage) {
        Tracer::error("Error saving image: no picture file for scene " + RecordText::numberText(sceneID));
        return std::nullopt;
    }
    EncodedPicture picture{*path, {}};
    // An exception from the encoder is turned into an empty answer, so saveSceneWith can go on to
    // its undo steps instead of being left halfway with a changed list.
    try {
        picture.bytes = runtime::io::PngCodec::encode(img, withAlpha, runtime::io::PngCodec::Compression::Fast);
    } catch (const std::exception& error) {
        Tracer::error("Error saving image: " + std::string(error.what()));
        return std::nullopt;
    }
    Tracer::log("Time for Storage: (" + std::to_string(img.width) + " x " + std::to_string(img.height) +
                " px): Encode: " + std::to_string(elapsed(start)) + " ms.");
    return picture;
}

runtime::io::IoResult SceneManager::writePictures(const std::vector<EncodedPicture>& pictures,
                                                  const runtime::io::StorageDirectory::BeforeReplacing& beforeReplacing) {
    // The callback still runs without pictures, so a record save passed in is not lost; storage is
    // not needed on this path.
    if (pictures.empty()) return beforeReplacing ? beforeReplacing() : runtime::io::IoResult::success();
    std::vector<runtime::io::StorageDirectory::FileBytes> files;
    for (const EncodedPicture& picture : pictures) files.push_back({picture.path, picture.bytes});
    // One call for all files, so the callback stands between writing the new files and replacing
    // the old ones for the whole set.
    runtime::io::IoResult written = storage->writeAll(files, beforeReplacing);
    if (!written) Tracer::error("Error saving image: " + written.message());
    return written;
}

bool SceneManager::writePicture(const runtime::io::RasterView& img, bool withAlpha, double sceneID, bool isThumb) {
    auto picture = encodePicture(img, withAlpha, sceneID, isThumb);
    if (!picture) return false;
    std::vector<EncodedPicture> one;
    one.push_back(std::move(*picture));
    // No callback is passed, so the picture is replaced without a record save.
    return writePictures(one).ok();
}

// The two files are handled separately: a failure on the picture does not keep the thumbnail from
// being removed. Failures are logged and not returned, so callers cannot tell that a file was left
// behind.
void SceneManager::removeImage(double sceneID) {
    if (!storage) return;
    std::string id = RecordText::numberText(sceneID);
    if (auto path = picturePath(sceneID, false); path && storage->exists(*path)) {
        if (auto result = storage->remove(*path)) {
            Tracer::log("Successfully deleted file for " + id);
        } else {
            Tracer::error("Error deleting existing image: " + result.message());
        }
    }
    if (auto path = picturePath(sceneID, true); path && storage->exists(*path)) {
        if (auto result = storage->remove(*path)) {
            Tracer::log("Successfully deleted thumb file for " + id);
        } else {
            Tracer::error("Error deleting thumb image: " + result.message());
        }
    }
}

void SceneManager::clearAllData(bool removeImages) {
    while (!scenes.empty()) {
        if (removeImages) {
            // This refers to the stored string itself, so the identifier must be read before
            // pop_back ends its life. The text up to the first "{" is the identifier; one that
            // names no file in picturePath removes nothing.
            const std::string& last = scenes.back();
            removeImage(RecordText::toNumber(std::string_view(last).substr(0, last.find('{'))));
        }
        scenes.pop_back();
    }
}

std::string SceneManager::copyTitle(const std::string& title) {
    std::string copy = "Copy of " + title;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
        // counted.
        bool startsCharacter = (static_cast<unsigned char>(copy[i]) & 0xC0) != 0x80;
        // Cuts where the 25th character starts, so no multi-byte character is split. "Copy of "
        // takes 8 of the 24 characters, which leaves 16 for the title.
        if (startsCharacter && ++characters > 24) return copy.substr(0, i);
    }
    return copy;
}

std::string SceneManager::taviEntryToString(const RecordObject& entry) {
    std::string out;
    for (const char* name : kFigureNames) out += entry.text(name) + "*";
    return out + "end";
}

SceneManager::RecordObject SceneManager::taviStringToEntry(std::string_view text, bool& damaged) {
    std::vector<std::string> tokens = RecordText::split(text, '*');
    std::size_t count = tokens.size();
    // Fourteen tokens is the older form without the sitting token.
    if (count < kFigureTokens - 1) damaged = true;
    tokens.resize(std::max(count, kFigureTokens));
    RecordObject entry;
    for (std::size_t i = 0; i < kFigureNames.size(); ++i) {
        const std::string& token = tokens[i];
        RecordValue value;
        if (i == 1) {
            // An empty customer type is read as null rather than as empty text, unlike the text
            // fields at positions 9 and 10.
            value = token.empty() ? RecordValue(nullptr) : RecordValue(token);
        } else if (i == 9 || i == 10) {
            value = token;
        } else if (i == 13) {
            value = count > 13 ? RecordText::toNumber(token) : 0.0;
        } else {
            value = RecordText::toNumber(token);
        }
        entry.set(kFigureNames[i], std::move(value));
    }
    return entry;
}

std::string SceneManager::sceneDataObjectToString(const RecordObject& obj) {
    std::string out;
    // These names fix the first seven positions, which sceneStringToObject reads by number; both
    // must change together.
    for (const char* name : {"sceneID", "sceneTitle", "sceneVersion", "background", "bgX", "bgY", "bgScale"}) {
        out += obj.text(name) + "{";
    }
    out += joinEntries(obj.find("tavis"), &taviEntryToString) + "{";
    out += joinEntries(obj.find("bubbles"), &bubbleEntryToString) + "{";
    return out + "end";
}

SceneManager::RecordObject SceneManager::sceneStringToObject(std::string_view text) {
    std::vector<std::string> tokens = RecordText::split(text, '{');
    std::size_t count = tokens.size();
    // Unlike an outfit string, a short scene is not refused: the absent tokens are read as empty
    // and the scene is still returned.
    bool damaged = count < kSceneTokens;
    tokens.resize(std::max(count, kSceneTokens));
    RecordObject scene;
    scene.set("sceneID", RecordText::toNumber(tokens[0]));
    scene.set("sceneTitle", tokens[1]);
    scene.set("sceneVersion", RecordText::toNumber(tokens[2]));
    scene.set("background", tokens[3]);
    scene.set("bgX", RecordText::toNumber(tokens[4]));
    scene.set("bgY", RecordText::toNumber(tokens[5]));
    scene.set("bgScale", RecordText::toNumber(tokens[6]));
    RecordValue::List figures;
    for (const std::string& piece : RecordText::split(tokens[7], '^')) {
        // Empty pieces are skipped, so an empty list field gives no entries instead of one blank
        // figure that would mark the scene as damaged.
        if (!piece.empty()) figures.push_back(taviStringToEntry(piece, damaged));
    }
    RecordValue::List bubbles;
    for (const std::string& piece : RecordText::split(tokens[8], '^')) {
        if (!piece.empty()) bubbles.push_back(bubbleStringToEntry(piece, damaged));
    }
    scene.set("tavis", std::move(figures));
    scene.set("bubbles", std::move(bubbles));
    // Logged once, after both lists, as the flag also gathers faults found inside figures and
    // bubbles. The count in the message is that of the scene's own tokens, so it can be a full 10
    // when the fault lies in an entry.
    if (damaged) {
        Tracer::error("Error reading scene string: missing tokens, read as empty (scene of " +
                      std::to_string(count) + " tokens)");
    }
    return scene;
}

}  // namespace customerGame::managers
