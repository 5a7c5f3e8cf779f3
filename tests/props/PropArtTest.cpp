#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/symbols/props/PropsSymbols.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/PropArtNames.h"
#include "customerGame/data/PropData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/HeadlessBackend.h"

using customerGame::data::ContentTables;
using customerGame::data::PropArtNames;
using customerGame::data::PropData;
using runtime::display::Clip;

namespace {

const art::ArtLibrary& library() {
    customerGame::utils::TableArt::install();
    return art::ArtLibrary::instance();
}

// What the scene figure asks of each piece of a prop, by grip type: the
// frames it sends the clip to and the named children it looks for.
struct Need {
    std::string gripType;
    std::string suffix;
    int minFrames;
    std::vector<std::string> children;
};

const std::vector<Need>& needs() {
    static const std::vector<Need> all = {
        // frame 3: the strip thumb and the look on an irregular back hand
        {"backgrip", "", 3, {}},
        {"backgripupright", "", 3, {}},
        {"pencil", "", 3, {}},
        {"pencilupright", "", 3, {}},
        {"mug", "", 3, {}},
        {"mandolin", "", 3, {"aimtobackhand", "aimfromneck"}},
        {"guitar", "", 1, {"aimtobackhand", "aimfromneck"}},
        {"glove", "", 3, {}},                 // the hand's frames 1 and 3
        {"padandpencil", "", 5, {}},          // frame 5 in the grip
        {"padandpencil", "2", 3, {}},
        {"palette", "2", 3, {}},
        {"bowandarrow", "2", 1, {"string1", "string2"}},
        {"shield", "", 1, {"inside"}},
        {"body", "", 4, {}},                  // 1 Tavi, 3 robot, 4 other customers
        {"dualhandbody", "_body", 4, {}},
        {"feet", "", 4, {}},                  // seated front foot: shoe frame 3 + 1
        {"frontfoot", "", 3, {}},             // one per shoe frame
        {"stilts", "", 3, {}},
        {"stilts", "_top", 3, {}},
        {"skis", "_foot", 3, {}},
    };
    return all;
}

std::shared_ptr<Clip> make(const std::string& name) { return library().make(name); }

}  // namespace

// Every piece of every catalogue prop exists, with the frames and children
// the figure relies on for its grip type.
TEST(PropArt, EveryPieceHasTheFramesAndChildrenOfItsGripType) {
    const auto props = ContentTables::props();
    std::set<std::string> checkedTypes;
    for (const auto& prop : props) {
        for (const auto& piece : PropArtNames::pieces(prop)) {
            ASSERT_TRUE(library().has(piece.symbol)) << piece.symbol;
            const auto clip = make(piece.symbol);
            // (A vehicle without a handlebar, the unicycle, has empty bars.)
            const bool barless = piece.suffix == "_bars" && !make(PropArtNames::mainSymbol(prop.sku))->getChildByName("head");
            EXPECT_EQ(clip->getBounds(clip.get()).isEmpty(), barless) << piece.symbol << " draws nothing";
            for (const auto& need : needs()) {
                if (need.gripType != prop.category || need.suffix != piece.suffix) continue;
                checkedTypes.insert(need.gripType + need.suffix);
                EXPECT_GE(clip->totalFrames(), need.minFrames) << piece.symbol;
                for (const auto& child : need.children) {
                    EXPECT_NE(clip->getChildByName(child), nullptr) << piece.symbol << " lacks " << child;
                }
            }
        }
    }
    // Every row of the table above was met by some catalogue prop.
    for (const auto& need : needs()) EXPECT_TRUE(checkedTypes.count(need.gripType + need.suffix)) << need.gripType;
}

// The companions follow from the grip type alone, and the generator draws
// exactly the names of the source: none missing, none extra.
TEST(PropArt, TheLibraryDrawsExactlyTheNamesOfTheSource) {
    EXPECT_EQ(PropArtNames::companionSuffixes(PropData::TYPE_CRUTCH), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(PropArtNames::companionSuffixes(PropData::TYPE_BICYCLE), (std::vector<std::string>{"_front", "_back", "_bars"}));
    EXPECT_EQ(PropArtNames::companionSuffixes(PropData::TYPE_DUAL_HAND_UNIQUE), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(PropArtNames::companionSuffixes(PropData::TYPE_REGULAR).empty());
    EXPECT_TRUE(PropArtNames::companionSuffixes("nosuchgrip").empty());

    const auto wanted = PropArtNames::requiredSymbols(ContentTables::props());
    EXPECT_EQ(wanted.size(), 436u);  // 413 main clips and 23 companions
    std::vector<std::string> drawn;
    for (const auto& family : library().families()) {
        if (family.rfind("props_", 0) != 0) continue;
        for (const auto& name : library().familyMembers(family)) drawn.push_back(name);
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, wanted);
    EXPECT_FALSE(library().has("prop_no_such_prop"));
}

// The string halves lie along their own x axes from the bow's tips, each the
// full 118.8 of a straight string, and the guitar's neck runs up its child's
// -y with the strap down its +y: the figure's aiming arithmetic relies on it.
TEST(PropArt, AimedChildrenPointTheWayTheFigureTurnsThem) {
    const auto bow = make("prop_archery_bow2");
    const auto s1 = bow->getChildByName("string1"), s2 = bow->getChildByName("string2");
    ASSERT_TRUE(s1 && s2);
    EXPECT_NEAR(s1->rotation(), 0, 1e-9);
    EXPECT_NEAR(std::abs(s2->rotation()), 180, 1e-9);
    EXPECT_NEAR(s1->width(), 118.8, 0.01);
    EXPECT_NEAR(std::hypot(s1->x() - s2->x(), s1->y() - s2->y()), 118.8, 0.01);

    for (const char* name : {"prop_acoustic_guitar", "prop_lute", "prop_keytar"}) {
        const auto guitar = make(name);
        const auto neck = guitar->getChildByName("aimtobackhand");
        const auto strap = guitar->getChildByName("aimfromneck");
        ASSERT_TRUE(neck && strap) << name;
        const auto n = neck->localBounds(), s = strap->localBounds();
        EXPECT_LT(n.y, -20) << name;
        EXPECT_LT(n.y + n.height, 5) << name;
        EXPECT_GE(s.y, -0.01) << name;
    }
}

// The prop strip shows frame 3 of a clip with exactly 3 or 5 frames, else
// frame 1, fitted into 52 units. Every prop's thumb must read as its own
// thing: none draws nothing, and no two draw the same picture. The thumbs
// are written pack by pack to build/tests/props/ for a person to look at.
TEST(PropArt, EveryThumbIsDrawnAndDiffersFromTheOthers) {
    const auto props = ContentTables::props();
    constexpr int CELL = 60, COLUMNS = 12;
    std::map<std::string, std::vector<std::string>> byPack;
    for (const auto& prop : props) byPack[prop.customerPack.value_or("base")].push_back(prop.sku);

    std::map<std::vector<std::uint32_t>, std::string> seen;
    for (const auto& [pack, skus] : byPack) {
        const int rows = (static_cast<int>(skus.size()) + COLUMNS - 1) / COLUMNS;
        runtime::display::PixelBuffer sheet(CELL * COLUMNS * 2, CELL * rows * 2, false, 0xFFFFF8EC);
        for (size_t i = 0; i < skus.size(); ++i) {
            const auto clip = make(PropArtNames::mainSymbol(skus[i]));
            const int frames = clip->totalFrames();
            clip->gotoAndStop(frames == 3 || frames == 5 ? 3 : 1);
            const auto b = clip->getBounds(clip.get());
            ASSERT_FALSE(b.isEmpty()) << skus[i];
            const double fit = 52 / std::max(b.width, b.height);
            runtime::display::PixelBuffer one(57, 57, true, 0);
            one.draw(*clip, runtime::geom::Matrix(fit, 0, 0, fit, 28.5 - (b.x + b.width / 2) * fit, 28.5 - (b.y + b.height / 2) * fit));
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < 57; ++y) {
                for (int x = 0; x < 57; ++x) pixels.push_back(one.getPixel32(x, y));
            }
            const auto [at, fresh] = seen.emplace(pixels, skus[i]);
            EXPECT_TRUE(fresh) << skus[i] << " draws the same thumb as " << at->second;
            const double cx = (static_cast<double>(i % COLUMNS) + 0.5) * CELL * 2, cy = (static_cast<double>(i / COLUMNS) + 0.5) * CELL * 2;
            sheet.draw(*clip, runtime::geom::Matrix(fit * 2, 0, 0, fit * 2, cx - (b.x + b.width / 2) * fit * 2, cy - (b.y + b.height / 2) * fit * 2));
        }
        const auto out = std::filesystem::path(MW_BINARY_DIR) / "tests/props" / ("thumbs_" + pack + ".png");
        std::filesystem::create_directories(out.parent_path());
        runtime::platform::HeadlessBackend::writePng(sheet, out);
    }
}
