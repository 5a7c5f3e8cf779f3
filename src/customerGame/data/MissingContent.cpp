#include "customerGame/data/MissingContent.h"

#include <set>
#include <utility>

#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

namespace {

// Everything runs on the one event thread, so a plain set serves.
std::set<std::pair<std::string, std::string>>& reported() {
    static std::set<std::pair<std::string, std::string>> keys;
    return keys;
}

}  // namespace

void MissingContent::report(const std::string& kind, const std::string& key) {
    if (!reported().emplace(kind, key).second) return;
    wendmoor::api::utils::Tracer::error("Left out of a saved record: no " + kind + " \"" + key + "\"");
}

void MissingContent::forget() { reported().clear(); }

}  // namespace customerGame::data
