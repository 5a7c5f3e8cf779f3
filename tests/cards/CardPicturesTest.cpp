/*
 * Checks the pictures made from a card, pixel by pixel. The first tests feed bits straight to
 * createBinaryCode and look at the strip it draws; the others store a card, wait for its preview
 * and read the finished pictures. The strip in an exported front is compared with one drawn from
 * the stored Tavi, and the remaining cards have a background that is missing or moved aside, to
 * show what is left where nothing is drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CardFixture.h"
#include "customerGame/models/ExternalClip.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"

using customerGame::screens::TrovecardPreviewScreen;

namespace {

// In a strip, grey is a 0 bit or an unused place and black is a 1 bit. On a card, black is also
// what remains where nothing was drawn.
constexpr std::uint32_t GREY = 0xCFCFCF;
constexpr std::uint32_t BLACK = 0x000000;

// Writes each byte with its highest bit first: "a" is 97 and gives 01100001.
std::string bitsOf(const std::string& text) {
    std::string bits;
    for (unsigned char c : text)
        for (int b = 7; b >= 0; --b) bits += ((c >> b) & 1) ? '1' : '0';
    return bits;
}

TEST(BinaryCode, AbcFillsTheBottomOfOneColumnFromTheRight) {
    const std::string bits = bitsOf("abc");
    ASSERT_EQ(bits, "011000010110001001100011");
    auto strip = TrovecardPreviewScreen::createBinaryCode(bits);
    ASSERT_EQ(strip->width(), 2);
    ASSERT_EQ(strip->height(), 45);
    // Bit 0 lies in the bottom row, 44, and bit 23 in row 21, each two pixels wide. Rows 0 to 20
    // get no bit.
    for (int i = 0; i < 24; ++i) {
        const std::uint32_t want = bits[i] == '0' ? GREY : BLACK;
        EXPECT_EQ(strip->getPixel(0, 44 - i), want) << "bit " << i;
        EXPECT_EQ(strip->getPixel(1, 44 - i), want) << "bit " << i;
    }
    for (int y = 0; y <= 20; ++y) EXPECT_EQ(strip->getPixel(0, y), GREY) << "row " << y;
}

TEST(BinaryCode, ColumnsGrowEveryFortyFiveBitsUpToOneHundredTen) {
    struct Case {
        int bits, width;
    };
    // Every 45 bits begun add two pixels, so 46 bits need two columns and a width of 4. The 110
    // columns hold 4950 bits, and 300 more no longer widen the strip.
    for (const Case c : {Case{1, 2}, Case{45, 2}, Case{46, 4}, Case{110 * 45, 220}, Case{110 * 45 + 300, 220}}) {
        auto strip = TrovecardPreviewScreen::createBinaryCode(std::string(c.bits, '1'));
        EXPECT_EQ(strip->width(), c.width) << c.bits << " bits";
        EXPECT_EQ(strip->height(), 45);
    }
    // The 46th bit starts the next column to the left, at its bottom.
    auto strip = TrovecardPreviewScreen::createBinaryCode(std::string(45, '0') + "1");
    // The strip is 4 wide here: the last bit fills x 0 and 1, the first bit x 2 and 3, and the
    // left column stays grey above its single bit.
    EXPECT_EQ(strip->getPixel(0, 44), BLACK);
    EXPECT_EQ(strip->getPixel(1, 44), BLACK);
    EXPECT_EQ(strip->getPixel(2, 44), GREY);
    EXPECT_EQ(strip->getPixel(0, 43), GREY);
}

using CardPictures = cards_test::CardFixture;

TEST_F(CardPictures, ExportedFrontCarriesTheStripOfTheLiveRecordAndLeavesTheBadgeAlone) {
    // The card's own snapshot is stale: the strip must follow the store.
    customerGame::data::TrovecardData card;
    card.workerID = workerID;
    card.addTavi(workerID, 145, 260, 1.25, 0, 539, 1, 1, std::string("1|Old Name|male|end"));
    storeCard(card);
    auto preview = readyPreview();

    preview->createShareablePhoto();
    auto front = preview->shareBMP;
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->width(), 730);
    EXPECT_EQ(front->height(), 1024);

    const std::string pin = customerGame::managers::TaviManager::getPINForID(workerID);
    auto strip = TrovecardPreviewScreen::createBinaryCode(game->taviManager->generateBinaryString(workerID, pin));
    // The strip's right edge is fixed at 708, so a wider one grows to the left: 220 pixels would
    // start at 488. It covers rows 956 to 1000.
    const int left = 708 - strip->width();
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < strip->width(); ++x)
            ASSERT_EQ(front->getPixel(left + x, 956 + y), strip->getPixel(x, y)) << x << "," << y;

    // The badge on screen is as it was.
    auto bg = preview->trovecardBadge->getChildByName("bg");
    EXPECT_NEAR(bg->width(), 157, 0.5);
    EXPECT_TRUE(preview->trovecardBadge->getChildByName("pin_txt")->visible());

    // Made once.
    preview->createShareablePhoto();
    // The same pointer shows that the second call kept the first picture.
    EXPECT_EQ(preview->shareBMP, front);
    ASSERT_NE(preview->shareBackBMP, nullptr);
    EXPECT_EQ(preview->shareBackBMP->width(), 730);
}

TEST_F(CardPictures, ABackgroundThatFailsStillGivesACardWithABlackFront) {
    customerGame::data::TrovecardData card;
    card.workerID = workerID;
    card.background = "kitchen_02";
    card.addTavi(workerID, 145, 260, 1.25, 0, 539);
    storeCard(card);
    // The catalogue has the background, but its picture cannot be read.
    customerGame::models::ExternalClip::setRoots(std::filesystem::temp_directory_path() / "mirthwick-no-assets", nullptr);
    // setRoots is not tied to one object, so the destructor puts the real folder back even when an
    // ASSERT leaves the test early. Later tests in the same process would otherwise look in the
    // wrong folder.
    struct Restore {
        ~Restore() { customerGame::models::ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr); }
    } restore;
    auto preview = readyPreview();
    ASSERT_NE(preview->previewBMP, nullptr);
    EXPECT_EQ(preview->previewEditor, nullptr);
    // Far from the Tavi, inside the card's corners: nothing drawn, so black.
    EXPECT_EQ(preview->previewBMP->getPixel(100, 900), BLACK);
    EXPECT_EQ(preview->previewBMP->getPixel(600, 120), BLACK);
}

TEST_F(CardPictures, ABackgroundThatLeavesTheBoxUncoveredLeavesItBlack) {
    customerGame::data::TrovecardData card;
    card.workerID = workerID;
    card.bgX = 150;  // the left part of the box has no background
    // Small and well to the right, so the figure stays clear of the sample at column 100.
    card.addTavi(workerID, 230, 260, 0.5, 0, 539);
    storeCard(card);
    auto preview = readyPreview();
    EXPECT_EQ(preview->previewBMP->getPixel(100, 500), BLACK);
    EXPECT_NE(preview->previewBMP->getPixel(500, 900), BLACK);
}

}  // namespace
