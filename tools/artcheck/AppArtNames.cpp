#include "AppArtNames.h"

#include <unordered_set>

std::vector<std::string> AppArtNames::fromTables() {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    auto add = [&](const std::vector<std::string>& more) {
        for (const auto& n : more) {
            if (seen.insert(n).second) names.push_back(n);
        }
    };
    // Each table that implies art names adds its list here.
    (void)add;
    return names;
}
