// The program's headless runs as a person uses them from the shell: the
// README's example commands, run exactly as printed, and journeys that must
// repeat byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "runtime/io/SaveDatabase.h"

namespace fs = std::filesystem;

namespace {

using mw::testing::ProgramRun;
using mw::testing::runProgram;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The README's runnable examples: commands in its indented code blocks that
// start with "build/mirthwick", joined over their "\" continuations. A
// command with "[" in it is a synopsis of the options, not an example.
std::vector<std::string> readmeExamples() {
    std::istringstream readme(readFile(fs::path(MW_SOURCE_DIR) / "README.md"));
    std::vector<std::string> examples;
    std::string line, command;
    bool continuing = false;
    while (std::getline(readme, line)) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) {
            continuing = false;
            continue;
        }
        std::string text = line.substr(start);
        if (!continuing) {
            if (start < 4 || text.rfind("build/mirthwick ", 0) != 0) continue;
            command.clear();
        }
        continuing = !text.empty() && text.back() == '\\';
        if (continuing) text.pop_back();
        command += text;
        if (!continuing && command.find('[') == std::string::npos) examples.push_back(command);
    }
    return examples;
}

// The names of the Tavis stored in a data folder, newest first.
std::vector<std::string> taviNames(const fs::path& dataDir) {
    runtime::io::SaveDatabase database(dataDir / "save.db");
    database.open();
    std::vector<std::string> names;
    const auto saved = database.readAll();
    const auto tavis = saved.lists.find("tavis");
    if (tavis == saved.lists.end()) return names;
    for (const std::string& record : tavis->second) {
        const auto first = record.find('|');
        const auto second = record.find('|', first + 1);
        if (first != std::string::npos) names.push_back(record.substr(first + 1, second - first - 1));
    }
    return names;
}

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("mirthwick-runs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    fs::path dir;
};

// Three visits to the Tavi editor, each left by Save (a move that checks for
// an interstitial), the third at `thirdVisit`; with shots after each.
std::string threeSaves(const fs::path& out, int thirdVisit, int seed) {
    const std::string t = std::to_string(thirdVisit);
    auto at = [&](int offset) { return std::to_string(thirdVisit + offset); };
    return "--headless --seed " + std::to_string(seed) + " --data-dir " + (out / "data").string() + " --ticks " +
           at(200) + " --tap 160,258@40 --tap 44,448@80 --tap 286,70@110 --tap 292,353@130 --tap 258,418@180" +
           " --tap 44,448@260 --tap 292,353@290 --tap 258,418@310" + " --tap 44,448@" + t + " --tap 292,353@" +
           at(30) + " --tap 258,418@" + at(50) + " --shot 250:" + (out / "first.png").string() + " --shot 400:" +
           (out / "second.png").string() + " --shot " + at(200) + ":" + (out / "third.png").string();
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(HeadlessRunTest, TheReadmeExamplesRunAsPrinted) {
    const std::vector<std::string> examples = readmeExamples();
    ASSERT_FALSE(examples.empty()) << "the README shows no example command";
    fs::create_symlink(MW_BINARY_DIR, dir / "build");
    for (std::size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE(examples[i]);
        const fs::path tmp = dir / ("tmp" + std::to_string(i));
        fs::create_directories(tmp);
        std::ofstream(dir / "example.sh") << examples[i] << "\n";
        const std::string shell = "cd '" + dir.string() + "' && TMPDIR='" + tmp.string() + "' bash example.sh 2>&1";
        FILE* pipe = popen(shell.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("UNCAUGHT ERROR"), std::string::npos) << output;
        EXPECT_EQ(output.find("no text field has the keyboard"), std::string::npos) << output;
        const std::regex shot("--shot [0-9]+:(\\S+)");
        for (std::sregex_iterator it(examples[i].begin(), examples[i].end(), shot), end; it != end; ++it) {
            EXPECT_TRUE(fs::exists(dir / (*it)[1].str())) << (*it)[1].str();
        }
        if (examples[i].find("--type Pip@") != std::string::npos) {
            // The journey names the new Tavi and saves it into its fresh data folder.
            std::vector<fs::path> folders(fs::directory_iterator(tmp), fs::directory_iterator{});
            ASSERT_EQ(folders.size(), 1u);
            EXPECT_EQ(taviNames(folders[0]), std::vector<std::string>{"Pip"});
        }
    }
}

// Every time and every chance of a headless run comes from its manual clock
// and its seed: the same command writes the same pictures and save data, a
// different seed draws other ads, and a run on the same data folder never
// hands out an identifier again.
TEST_F(HeadlessRunTest, OneCommandWithOneSeedRepeatsByteForByte) {
    for (const char* run : {"a", "b"}) {
        const ProgramRun result = runProgram(threeSaves(dir / run, 3700, 7));
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }
    for (const char* file : {"first.png", "second.png", "third.png", "data/save.db"}) {
        const std::string a = readFile(dir / "a" / file);
        ASSERT_FALSE(a.empty()) << file;
        EXPECT_TRUE(a == readFile(dir / "b" / file)) << file << " differs between two runs of one command";
    }
    ASSERT_EQ(runProgram(threeSaves(dir / "c", 3700, 8)).exitCode, 0);
    bool differs = false;
    for (const char* file : {"first.png", "second.png", "third.png"}) {
        differs = differs || readFile(dir / "a" / file) != readFile(dir / "c" / file);
    }
    EXPECT_TRUE(differs) << "another seed drew the same ads and greetings";

    // Again on the first run's data (the editor's help has been seen): a new
    // Tavi, whose identifier is none of the old ones.
    ASSERT_EQ(runProgram("--headless --seed 7 --ticks 260 --data-dir " + (dir / "a" / "data").string() +
                         " --tap 160,258@40 --tap 44,448@80 --tap 292,353@130 --tap 258,418@180")
                  .exitCode,
              0);
    runtime::io::SaveDatabase database(dir / "a" / "data" / "save.db");
    database.open();
    std::vector<std::string> ids;
    const auto saved = database.readAll();
    for (const std::string& record : saved.lists.at("tavis")) ids.push_back(record.substr(0, record.find('|')));
    EXPECT_EQ(ids.size(), 4u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an identifier repeats";
}

// The pacing reads the manual clock: the third ad-checked move shows the
// house interstitial once 120 s of manual time have passed, not before.
TEST_F(HeadlessRunTest, TheInterstitialShowsOnTheThirdCheckedMoveAfterTwoMinutes) {
    const ProgramRun late = runProgram(threeSaves(dir / "late", 3700, 7));  // third Save at 125 s
    ASSERT_EQ(late.exitCode, 0) << late.output;
    EXPECT_EQ(taviNames(dir / "late" / "data").size(), 3u);
    EXPECT_EQ(count(late.output, "Show house interstitial"), 1) << late.output;
    // Logged with the manual clock's time code, after the third Save.
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(late.output, shown, std::regex("\\[(\\d+):(\\d+):\\d+\\]   Show house interstitial")));
    EXPECT_EQ(std::stoi(shown[1]) * 60 + std::stoi(shown[2]), 125);

    const ProgramRun early = runProgram(threeSaves(dir / "early", 500, 7));  // third Save at 18 s
    ASSERT_EQ(early.exitCode, 0) << early.output;
    EXPECT_EQ(taviNames(dir / "early" / "data").size(), 3u);
    EXPECT_EQ(count(early.output, "Show house interstitial"), 0) << early.output;
}
