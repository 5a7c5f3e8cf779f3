#include <gtest/gtest.h>

#include <set>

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
    EXPECT_EQ(script.rfind("Dancing Script", 0), 0u) << script;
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
