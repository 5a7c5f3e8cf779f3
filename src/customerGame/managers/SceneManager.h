#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customerGame/data/RecordObject.h"
#include "runtime/io/RasterImage.h"
#include "runtime/io/StorageDirectory.h"

namespace customerGame::core {
class GameModule;
}
namespace runtime::display {
class PixelBuffer;
}

namespace customerGame::managers {

// Keeps every saved scene as one scene string, newest first, and writes and
// deletes the two PNG pictures of each scene in the storage directory.
class SceneManager {
public:
    using RecordObject = data::RecordObject;
    using Picture = std::optional<runtime::io::RasterView>;
    using Bitmap = std::shared_ptr<runtime::display::PixelBuffer>;

    // gameObj: the game module, not owned; it outlives the store. storage:
    // the application storage directory (pictures are skipped without one).
    explicit SceneManager(core::GameModule* gameObj, std::shared_ptr<runtime::io::StorageDirectory> storage = nullptr);

    void loadAllScenes(const std::vector<std::string>& list);
    std::vector<std::string> getDataToSave() const { return scenes; }
    int getTotalScenes() const { return static_cast<int>(scenes.size()); }

    std::optional<RecordObject> getDataForIndex(int index) const;
    std::optional<RecordObject> getDataForID(double sceneID) const;
    int getIndexForID(double sceneID) const;
    double getSceneIDForIndex(int index) const;

    // Stores the scene (a new one, sceneID -1, gets its identifier written
    // into obj), writes the given pictures and persists, all or nothing:
    // when a picture or the save data cannot be written, the store, obj and
    // the files are as they were, the message bar says why, and the answer
    // is false.
    bool saveScene(RecordObject& obj, const Picture& image, const Picture& thumb = std::nullopt);
    // The same with the editors' pixel buffers (either may be null).
    bool saveScene(RecordObject& obj, const Bitmap& image, const Bitmap& thumb = nullptr);
    // Gives whether the scene was there and is now gone; a deletion that
    // cannot be persisted is undone (its pictures stay).
    bool deleteScene(double sceneID);

    // Encodes first, then replaces the file atomically; on any failure the
    // old file stays and false is returned.
    bool saveImage(const runtime::io::RasterView& img, double sceneID, bool isThumb = false);
    bool saveImage(const runtime::display::PixelBuffer& img, double sceneID, bool isThumb = false);
    void removeImage(double sceneID);
    void clearAllData(bool removeImages = false);

    // Relative path of a scene picture, or nothing for an identifier that is
    // not a whole, non-negative number.
    std::optional<std::string> picturePath(double sceneID, bool isThumb) const;

    // The title of a copy: "Copy of " and the old title, cut to its first
    // 24 characters (whole UTF-8 characters, never half of one).
    static std::string copyTitle(const std::string& title);

    static std::string sceneDataObjectToString(const RecordObject& obj);
    static RecordObject sceneStringToObject(std::string_view text);
    // The figure entry shared with the card string. `damaged` is set when
    // the entry lacks tokens (they read as empty).
    static std::string taviEntryToString(const RecordObject& entry);
    static RecordObject taviStringToEntry(std::string_view text, bool& damaged);

private:
    bool saveSceneWith(RecordObject& obj, const Picture& image, bool imageAlpha, const Picture& thumb, bool thumbAlpha);
    struct EncodedPicture {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    std::optional<EncodedPicture> encodePicture(const runtime::io::RasterView& img, bool withAlpha, double sceneID,
                                                bool isThumb);
    // Writes the files atomically; beforeReplacing runs once they are on
    // disk and before they replace the old ones (alone when there are none).
    runtime::io::IoResult writePictures(const std::vector<EncodedPicture>& pictures,
                                        const runtime::io::StorageDirectory::BeforeReplacing& beforeReplacing = {});
    bool writePicture(const runtime::io::RasterView& img, bool withAlpha, double sceneID, bool isThumb);
    static runtime::io::RasterView viewOf(const runtime::display::PixelBuffer& buffer);

    core::GameModule* gameObj;
    std::shared_ptr<runtime::io::StorageDirectory> storage;
    std::vector<std::string> scenes;
};

}  // namespace customerGame::managers
