// artcheck: prints the art symbol names that the art library lacks, one per
// line, and exits 1 when there is any (0 when all exist, 2 on a usage error).
//
//   artcheck NAME...               names on the command line
//   artcheck --list FILE           names from a list file (repeatable)
//   artcheck --app                 every name the application can ask for:
//                                  each area's names.txt and every table
//                                  source whose art has landed
//   artcheck --source NAME         the names of one table source (repeatable)
//   artcheck --sources             lists the table sources
//   --names-dir DIR                where --app looks for names.txt files

#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "AppArtNames.h"
#include "art/ArtLibrary.h"
#include "art/ArtNameList.h"
#include "customerGame/utils/TableArt.h"

namespace {

int usage() {
    std::cerr << "usage: artcheck [NAME...] [--list FILE]... [--source NAME]... [--app [--names-dir DIR]]\n"
                 "       artcheck --sources\n";
    return 2;
}

const AppArtNames::Source* findSource(const std::string& name) {
    for (const auto& s : AppArtNames::sources()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    customerGame::utils::TableArt::install();
    std::vector<std::string> names;
    bool app = false;
    std::string namesDir = MW_ART_NAMES_DIR;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--list" || arg == "--names-dir" || arg == "--source") {
                if (i + 1 >= argc) return usage();
                const std::string value = argv[++i];
                if (arg == "--list") {
                    auto more = art::ArtNameList::readFile(value);
                    names.insert(names.end(), more.begin(), more.end());
                } else if (arg == "--source") {
                    const auto* source = findSource(value);
                    if (!source) {
                        std::cerr << "artcheck: no table source \"" << value << "\"\n";
                        return 2;
                    }
                    auto more = source->names();
                    names.insert(names.end(), more.begin(), more.end());
                } else {
                    namesDir = value;
                }
            } else if (arg == "--sources") {
                for (const auto& s : AppArtNames::sources()) {
                    std::cout << s.name << (s.pending ? "\tpending" : "\tchecked") << "\t" << s.names().size()
                              << " names\n";
                }
                return 0;
            } else if (arg == "--app") {
                app = true;
            } else if (arg == "-h" || arg == "--help" || (!arg.empty() && arg[0] == '-')) {
                return usage();
            } else {
                names.push_back(arg);
            }
        }
        if (app) {
            auto listed = art::ArtNameList::readTree(namesDir);
            if (listed.empty()) {
                std::cerr << "artcheck: no names.txt under " << namesDir << "\n";
                return 2;
            }
            names.insert(names.end(), listed.begin(), listed.end());
            for (const auto& source : AppArtNames::sources()) {
                if (source.pending) continue;
                auto more = source.names();
                names.insert(names.end(), more.begin(), more.end());
            }
        }
        if (names.empty()) return usage();

        const auto& library = art::ArtLibrary::instance();
        size_t missing = 0, checked = 0;
        std::unordered_set<std::string> seen;
        for (const auto& name : names) {
            if (!seen.insert(name).second) continue;
            ++checked;
            if (!library.has(name)) {
                ++missing;
                std::cout << name << "\n";
            }
        }
        if (missing) {
            std::cerr << "artcheck: " << missing << " of " << checked << " names missing from the art library\n";
            return 1;
        }
        std::cerr << "artcheck: all " << checked << " names exist\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "artcheck: " << e.what() << "\n";
        return 2;
    }
}
