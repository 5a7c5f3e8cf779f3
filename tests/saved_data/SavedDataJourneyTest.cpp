// Save data outlives the program that wrote it: a later catalogue may lack
// an item, a roster id, a prop, a background, a pose, a bubble kind or a
// font that a record names, and a file may be damaged. Each fixture holds
// one such kind of bad reference; for each, the program is walked, headless
// and from the command line, through every screen that shows the record. A
// run must end normally with no uncaught error, never ask the art library
// for a symbol it lacks (whose error text would otherwise end up on screen),
// name each missing key in the log once, and leave the save data byte for
// byte as it was, since the user saved nothing.
//
// Each step's picture is left in build/tests/saved_data/<fixture>/ to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "runtime/io/SaveDatabase.h"

namespace fs = std::filesystem;

namespace {

using mw::testing::ProgramRun;
using mw::testing::runProgram;

// One journey: its command-line steps (design units, ticks from 0) and its length.
struct Journey {
    const char* name;
    std::vector<std::string> steps;
    int ticks;
};

// Through the Tavi screens: the carousel (to the second Tavi and back), the
// Tavi editor with its clothes menu and the saved outfits (one put on, then
// Back without saving), the card preview, the card-front editor, the card
// turned over and the card-back editor, then the scene editor's add grid
// with its Tavi thumbnails and the Tavi added to a new scene.
const Journey TAVI_SCREENS{
    "tavi",
    {"--tap 160,258@40",                              // Play
     "--shot 75:carousel.png",
     "--drag 240,200:80,200@76+8", "--shot 110:carousel_next.png",
     "--drag 80,200:240,200@111+8",                   // back to the first Tavi
     "--tap 122,440@135",                             // Edit
     "--shot 195:editor.png",
     "--tap 43,297@200",                              // Clothes
     "--tap 265,465@230",                             // the saved outfits
     "--shot 260:outfits.png",
     "--tap 105,405@262",                             // the first outfit, put on
     "--shot 280:outfit_on.png",
     "--tap 26,66@282", "--tap 220,298@292",          // Back, Yes: nothing saved
     "--tap 278,440@355",                             // Card
     "--shot 415:card_preview.png",
     "--tap 115,440@420",                             // Edit: the front
     "--shot 485:card_front.png",
     "--tap 55,352@490", "--tap 220,298@500",         // Back, Yes
     "--drag 250,200:70,200@565+10",                  // the card turned over
     "--shot 585:card_turned.png",
     "--tap 115,440@590",                             // Edit: the back
     "--shot 655:card_back.png",
     "--tap 55,352@660", "--tap 220,298@670",         // Back, Yes
     "--tap 18,420@735",                              // Back to the carousel
     "--tap 200,445@800",                             // Scenes
     "--shot 855:scene_help.png",
     "--tap 286,70@860",                              // close the first-scene help
     "--shot 885:add_grid.png",
     "--tap 57,132@890",                              // the Tavi, into the scene
     "--shot 925:tavi_added.png"},
    930};

// Through the scene screens: the scene list, the preview, the editor with
// the first figure selected (from the strip, so that one drawn as nothing is
// picked too), its pose and prop strips, the bubble selected, its
// kind and font strips, then Back without saving, the preview and the list.
const Journey SCENE_SCREENS{
    "scene",
    {"--tap 160,258@40",                              // Play
     "--tap 200,445@85",                              // Scenes: the list
     "--shot 140:scene_list.png",
     "--tap 160,97@145",                              // the scene
     "--shot 200:scene_preview.png",
     "--tap 45,403@205",                              // Edit
     "--shot 270:scene_editor.png",
     "--tap 107,405@275",                             // the first figure, from the strip
     "--tap 95,462@305",                              // its poses
     "--shot 330:poses.png",
     "--tap 288,462@335",                             // its props
     "--shot 360:props.png",
     "--tap 95,102@365",                              // the bubble
     "--tap 160,462@395",                             // its kinds
     "--shot 420:bubble_kinds.png",
     "--tap 288,462@425",                             // its fonts
     "--shot 450:fonts.png",
     "--tap 26,352@455", "--tap 220,298@465",         // Back, Yes: nothing saved
     "--shot 530:scene_preview_again.png",
     "--tap 18,458@535",                              // Back to the list
     "--shot 600:scene_list_again.png"},
    610};

struct Fixture {
    const char* name;
    std::vector<const Journey*> journeys;
    // What the log names as missing, each once per run.
    std::vector<std::string> leftOut;
};

const Fixture FIXTURES[] = {
    {"unknown_clothing",
     {&TAVI_SCREENS},
     {"clothing item \"tint_shirt_nope\"", "clothing item \"hat_nope\"", "clothing item \"beard_nope\"",
      "clothing item \"bangs_nope\"", "clothing item \"glasses_nope\""}},
    {"unknown_hair", {&TAVI_SCREENS}, {"clothing item \"hair_nope\""}},
    {"unknown_customer", {&SCENE_SCREENS}, {"customer \"Dottie\""}},
    {"unknown_prop", {&TAVI_SCREENS, &SCENE_SCREENS}, {"prop \"prop_nope\""}},
    {"unknown_background", {&TAVI_SCREENS, &SCENE_SCREENS}, {"background \"bg_nope\""}},
    {"unknown_pose", {&TAVI_SCREENS, &SCENE_SCREENS}, {"pose \"12345\""}},
    {"unknown_bubble_kind", {&SCENE_SCREENS}, {"bubble kind \"42\""}},
    {"unknown_font", {&SCENE_SCREENS}, {"font \"Comic Nope\""}},
    {"card_of_deleted_tavi", {&TAVI_SCREENS, &SCENE_SCREENS}, {}},
    {"truncated_records", {&TAVI_SCREENS, &SCENE_SCREENS}, {}},
};

// Test names and messages show the fixture by its name.
void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fixture file: comment lines start with "#", every other line is a list
// name, a space and one record string of that list.
runtime::io::SaveDatabase::Snapshot readFixture(const fs::path& file) {
    runtime::io::SaveDatabase::Snapshot snapshot;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        snapshot.lists[line.substr(0, space)].push_back(line.substr(space + 1));
    }
    return snapshot;
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class SavedDataJourney : public ::testing::TestWithParam<Fixture> {};

TEST_P(SavedDataJourney, EveryScreenThatShowsTheRecordOpensAndNothingIsRewritten) {
    const Fixture& fixture = GetParam();
    const fs::path out = fs::path(MW_BINARY_DIR) / "tests" / "saved_data" / fixture.name;
    fs::remove_all(out);
    fs::create_directories(out);
    const auto saved = readFixture(fs::path(MW_SOURCE_DIR) / "tests" / "saved_data" / "fixtures" /
                                   (std::string(fixture.name) + ".txt"));
    ASSERT_FALSE(saved.lists.empty());

    for (const Journey* journey : fixture.journeys) {
        SCOPED_TRACE(journey->name);
        const fs::path data = out / (std::string(journey->name) + "_data");
        {
            runtime::io::SaveDatabase database(data / "save.db");
            database.open();
            ASSERT_TRUE(database.save(saved));
        }
        const std::string before = readFile(data / "save.db");

        std::string arguments = "--headless --size 640x960 --device phone --ticks " + std::to_string(journey->ticks) +
                                " --data-dir " + data.string();
        for (std::string step : journey->steps) {
            const auto shot = step.find(".png");
            if (step.rfind("--shot ", 0) == 0 && shot != std::string::npos) {
                const auto colon = step.find(':');
                step = step.substr(0, colon + 1) + (out / (std::string(journey->name) + "_" + step.substr(colon + 1))).string();
            }
            arguments += " " + step;
        }
        // A home of its own: nothing a press might save reaches the user's pictures.
        const ProgramRun run = runProgram(arguments, {{"HOME", (out / "home").string()}});

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("UNCAUGHT ERROR"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("is not in the art library"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Could not open the screen"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("no text field has the keyboard"), std::string::npos) << run.output;
        for (const std::string& missing : fixture.leftOut) {
            EXPECT_EQ(occurrences(run.output, "Left out of a saved record: no " + missing), 1) << missing << "\n"
                                                                                              << run.output;
        }
        EXPECT_EQ(readFile(data / "save.db"), before) << "the save data was rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(BadReferences, SavedDataJourney, ::testing::ValuesIn(FIXTURES),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

}  // namespace
