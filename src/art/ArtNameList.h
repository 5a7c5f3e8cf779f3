#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// Lists of symbol names that the application asks the art library for, as
// plain text: one name per line, surrounding blanks ignored, blank lines and
// lines starting with "#" skipped. Each area of the application keeps such a
// list in a file called "names.txt" beside its symbol definitions
// (src/art/symbols/<area>/names.txt); the art checker reads them all.
class ArtNameList {
public:
    // File name of an area's list.
    static constexpr const char* LIST_FILE_NAME = "names.txt";

    ArtNameList() = delete;

    // The names in a list text, in order, duplicates kept.
    static std::vector<std::string> parse(std::string_view text);

    // The names in one list file; throws std::runtime_error naming the file
    // when it cannot be read.
    static std::vector<std::string> readFile(const std::filesystem::path& file);

    // The names of every "names.txt" under `root` (searched recursively, in
    // path order), each name once, in first-seen order. A missing root gives
    // no names.
    static std::vector<std::string> readTree(const std::filesystem::path& root);
};

}  // namespace art
