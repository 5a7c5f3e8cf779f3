#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customerGame/data/BackgroundData.h"
#include "customerGame/data/CustomerData.h"
#include "customerGame/data/CustomerPack.h"
#include "customerGame/data/PropData.h"

namespace customerGame::core {
class GameModule;
}
namespace runtime::display {
class PixelBuffer;
}

namespace customerGame::data {

// The content catalogue: everything a scene or a card is made of apart from
// clothing. Sizes, folders and texts are public fields; the tables are built
// once by the constructor and never change; the queries only read them.
class GameData {
public:
    // Month numbers; the clothing catalogue names an item's holiday month with them.
    static constexpr double MONTH_JANUARY = 1;
    static constexpr double MONTH_FEBRUARY = 2;
    static constexpr double MONTH_MARCH = 3;
    static constexpr double MONTH_APRIL = 4;
    static constexpr double MONTH_MAY = 5;
    static constexpr double MONTH_JUNE = 6;
    static constexpr double MONTH_JULY = 7;
    static constexpr double MONTH_AUGUST = 8;
    static constexpr double MONTH_SEPTEMBER = 9;
    static constexpr double MONTH_OCTOBER = 10;
    static constexpr double MONTH_NOVEMBER = 11;
    static constexpr double MONTH_DECEMBER = 12;
    // The month whose holiday bonus never counts.
    static constexpr double STARTER_MONTH = 4;

    // One row of the pack table: key, display title and image count.
    struct PackRow {
        std::string key;
        std::string title;
        double imageCount = 4;
    };

    // Keeps the game module (not owned); the tables exist once this returns.
    explicit GameData(core::GameModule* gameObj);

    // --- queries (lists marked "own" are the catalogue's tables: read only) ---

    std::vector<std::string> getBackgroundsAvailable(const std::string& category) const;
    // "outside", "inside", "patterns", then the pack keys in pack order.
    std::vector<std::string> getBackgroundCategories() const;
    std::optional<std::string> getBackgroundCategory(const std::string& sku) const;
    // "mine", then the pack keys in pack order.
    std::vector<std::string> getCharacterCategories() const;
    std::vector<std::string> getCustomers(const std::string& packKey) const;
    // The display name, or the id itself when no roster entry has it.
    std::string getCustomerName(const std::string& rosterId) const;
    // "A", "B", "H", "W", "X", "Y", "Z", "extra1" to "extra16"; exact match only.
    bool customerHasStyle(const std::string& rosterId, const std::string& style) const;
    const std::vector<double>& getPoses() const { return poses; }
    const std::vector<double>& getBubbleTypes() const { return bubbleTypes; }
    bool bubbleIsCaption(double bubbleType) const;
    const std::vector<std::string>& getFonts() const { return fonts; }
    // Prop keys passing the filter (none, "" and "all" pass every prop,
    // "packs" every pack prop), grouped by pack when the user's setting to
    // list pack props first is on. Reads that setting at every call.
    std::vector<std::string> getPropSKUs(const std::optional<std::string>& filter = std::nullopt) const;
    std::optional<std::string> getPropType(const std::optional<std::string>& sku) const;
    std::optional<std::string> getPropPack(const std::optional<std::string>& sku) const;
    // A new opaque white sceneThumbSize square with the source drawn in at its
    // top left, scaled by sceneThumbSize / source width, smoothed. The source
    // is left as it is. Throws std::invalid_argument for no source, a disposed
    // source or one without width.
    std::shared_ptr<runtime::display::PixelBuffer> createSceneThumb(
        const std::shared_ptr<runtime::display::PixelBuffer>& source) const;

    // The prop keys passing the filter, grouped by pack or not as asked.
    std::vector<std::string> propSKUs(const std::optional<std::string>& filter, bool sortByPacks) const;

    // Whether a table has the key a saved record names (records may come
    // from a build with other tables). A pose is one of the still poses, or
    // for a robot customer one of its own.
    bool hasBackground(const std::string& sku) const;
    // The background whose art is drawn for a key: the key itself when the
    // table lists it, else the default background "basics_01".
    const std::string& backgroundOrDefault(const std::string& sku) const;
    bool hasCustomer(const std::string& rosterId) const;
    bool hasProp(const std::string& sku) const;
    bool hasPose(double frame, bool robot = false) const;
    bool hasBubbleType(double bubbleType) const;
    bool hasFont(const std::string& font) const;

    // --- fields ---

    core::GameModule* gameObj = nullptr;

    double sceneImageSize = 1024;
    double sceneThumbSize = 256;
    double sceneImageWatermarkHeight = 1080;
    double defaultSceneSize = 286;
    double defaultTrovecardHeight = 400;
    double sceneTitleMaxLength = 24;
    double trovecardSubtitleMaxLength = 36;
    double trovecardExportWidth = 730;
    double trovecardExportHeight = 1024;
    std::string pathToBG = "backgrounds/";
    std::string pathToSceneImages = "scenes/";
    std::string adConsentMessage =
        "Can we use your data to show personalized ads?  You can change your choice at any "
        "time in the Settings menu.";

    std::vector<BackgroundData> backgrounds;
    std::vector<double> poses;
    std::vector<double> gearmundPoses;
    std::vector<PropData> props;
    std::vector<double> bubbleTypes;
    std::vector<double> captionBubbles;
    std::vector<std::string> fonts;
    std::vector<PackRow> customerPacks;
    std::vector<CustomerData> customers;
};

}  // namespace customerGame::data
