#include <gtest/gtest.h>

#include <set>

#include "runtime/display/TextField.h"
#include "runtime/platform/Fonts.h"

using runtime::platform::Fonts;

// Each record family must land on its own installed face of the right kind,
// not on fontconfig's general fallback.
TEST(Fonts, RecordFamiliesResolveToThreeDifferentFaces) {
    ASSERT_TRUE(Fonts::registerAliases());
    const std::string display = Fonts::resolvedFace(Fonts::DISPLAY_FAMILY);
    const std::string script = Fonts::resolvedFace(Fonts::SCRIPT_FAMILY);
    const std::string boldSans = Fonts::resolvedFace(Fonts::BOLD_SANS_FAMILY);
    const std::string ui = Fonts::resolvedFace(Fonts::UI_FAMILY);

    EXPECT_EQ(display.rfind("Comfortaa", 0), 0u) << display;
    EXPECT_EQ(script.rfind("Kaushan Script", 0), 0u) << script;
    EXPECT_EQ(boldSans, "Open Sans Bold");
    EXPECT_EQ(ui.rfind("Quicksand", 0), 0u) << ui;
    EXPECT_EQ((std::set<std::string>{display, script, boldSans, ui}).size(), 4u);

    // A bold request of the display family takes the display face's bold cut.
    EXPECT_EQ(Fonts::resolvedFace(Fonts::DISPLAY_FAMILY, true), "Comfortaa Bold");
}

TEST(Fonts, ApplicationFamiliesAreListedFirstAndOnlyOnce) {
    Fonts::registerAliases();
    const auto families = Fonts::availableFamilies();
    ASSERT_GE(families.size(), 4u);
    EXPECT_EQ(families[0], "Bramblyn Regular");
    EXPECT_EQ(families[1], "Hey Gorgeous");
    EXPECT_EQ(families[2], "Source Sans Pro Bold");
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
    EXPECT_TRUE(Fonts::hasFamily("bramblyn regular"));
    EXPECT_FALSE(Fonts::hasFamily("Bramblyn-Regular"));
}

// Bubbles set the script family at 20 and the others at 30: the same words
// must come out about as wide and as tall in all three.
TEST(Fonts, TheScriptFamilyAtItsBubbleSizeReadsAsLargeAsTheOthers) {
    ASSERT_TRUE(Fonts::registerAliases());
    auto measure = [](const char* family, double size, bool bold) {
        runtime::display::TextField field;
        runtime::display::TextField::Format format;
        format.font = family;
        format.size = size;
        format.bold = bold;
        field.setDefaultTextFormat(format);
        field.setText("Hey there, friend!");
        return std::pair{field.textWidth(), field.textHeight()};
    };
    const auto [displayW, displayH] = measure(Fonts::DISPLAY_FAMILY, 30, false);
    const auto [sansW, sansH] = measure(Fonts::BOLD_SANS_FAMILY, 30, true);
    const auto [scriptW, scriptH] = measure(Fonts::SCRIPT_FAMILY, 20, false);
    for (double ratio : {scriptW / displayW, scriptW / sansW, scriptH / displayH, scriptH / sansH}) {
        EXPECT_GT(ratio, 0.75);
        EXPECT_LT(ratio, 1.35);
    }
}
