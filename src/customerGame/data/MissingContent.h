#pragma once

#include <string>

namespace customerGame::data {

// Saved records outlive the build that wrote them: a Tavi, outfit, scene or
// card may name a clothing item, customer, prop, background, pose, bubble
// kind or font that this build lacks, or hold a record string cut short.
// Whatever meets such a key leaves that one part out (or draws the
// catalogue's stand-in) and reports it here. The log names each key once a
// run, however often the record is drawn; the record itself is left as it is.
class MissingContent {
public:
    MissingContent() = delete;

    // `kind` says what the key should have named ("clothing item", "customer",
    // "prop", ...). Logs "Left out of a saved record: no <kind> "<key>"" the
    // first time this kind and key are reported.
    static void report(const std::string& kind, const std::string& key);

    // Forgets what was reported, so that a test sees its own lines.
    static void forget();
};

}  // namespace customerGame::data
