/*
 * Turns plain-text name lists into vectors of names. readTree finds the list files and sorts their
 * paths, readFile loads one file whole, and parse splits its text into names. Duplicates survive
 * until readTree drops them, and an exception from readFile ends the whole tree read.
 */
#include "art/ArtNameList.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace art {

std::vector<std::string> ArtNameList::parse(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    // The last line needs no newline: for "a\n" the loop also visits the empty line at 2, then
    // start becomes 3 and it ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        const auto first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) {
            const auto last = line.find_last_not_of(" \t\r");
            line = line.substr(first, last - first + 1);
            // Tested after trimming, so an indented "#" line is skipped too.
            if (line.front() != '#') names.emplace_back(line);
        }
        start = end + 1;
    }
    return names;
}

std::vector<std::string> ArtNameList::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read name list " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::vector<std::string> ArtNameList::readTree(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return {};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (entry.is_regular_file() && entry.path().filename() == LIST_FILE_NAME) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const auto& file : files) {
        for (auto& name : readFile(file)) {
            if (seen.insert(name).second) names.push_back(std::move(name));
        }
    }
    return names;
}

}  // namespace art
