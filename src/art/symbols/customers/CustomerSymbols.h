#pragma once

#include <string>
#include <vector>

namespace art {
class ArtLibrary;
}

namespace art::symbols::customers {

// The part art of the roster's customers, generated from one row per roster
// entry: "customer_<id>_<part>" for the parts the customer model places on the
// character rig, drawn in the rig holders' own coordinates so they fit the rig
// on every frame. What a customer looks like (build, skin, hair, outfit per
// style, accessories) follows from its pack's theme, its name words and a hash
// of its id; see CustomerLook.
class CustomerSymbols {
public:
    static constexpr const char* FAMILY = "customers";

    // What the drawings need of one roster entry.
    struct Row {
        std::string id;    // the roster id, the <id> of its symbols
        std::string name;  // display name (its words pick accessories)
        std::string pack;  // pack key: the theme
        int styles = 1;    // styles 1..styles are offered (one body frame each)
    };

    CustomerSymbols() = delete;

    // Every symbol name the rows call for, in row order. The generator draws
    // exactly these, so the art checker and the library cannot drift apart.
    static std::vector<std::string> names(const std::vector<Row>& rows);
    static std::vector<std::string> names(const Row& row);

    static void define(ArtLibrary& library, const std::vector<Row>& rows);
};

}  // namespace art::symbols::customers
