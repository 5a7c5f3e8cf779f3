/*
 * Turns a customer row into a list of named drawing callbacks and registers them with the art
 * library. Listing names and defining symbols both go through partsOf() on a look derived from the
 * row, so the two agree on which parts a customer has and in what order. The look first decides
 * which parts exist, and is later passed to each callback to decide how the part is drawn.
 * Registration itself draws nothing: the callbacks share one lazily made look per customer.
 */
#include "art/symbols/customers/CustomerSymbols.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "art/ArtLibrary.h"
#include "art/symbols/customers/CustomerArt.h"
#include "art/symbols/customers/CustomerLook.h"

namespace art::symbols::customers {

namespace {

using Draw = std::function<void(SymbolBuilder&, const CustomerLook&)>;

struct Part {
    std::string name;
    // Receives the look as an argument instead of capturing it, so a part stays usable after the
    // look given to partsOf() is gone.
    Draw draw;
};

// The parts of one customer, in the same order for every row: the required
// ones, the optional hair and back hair, then the styled variants the look
// dresses differently.
std::vector<Part> partsOf(const CustomerLook& l) {
    std::vector<Part> parts;
    // Captured by value in the mouth callbacks below, so styled mouths get the same frame count as
    // the plain one.
    const int faceFrames = l.id == "Duovalle" ? 22 : 21;  // the two-headed customer's mouth has one more
    parts.push_back({"body", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::body(s, k); }});
    parts.push_back({"head", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::head(s, k); }});
    parts.push_back({"eyes", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::eyes(s, k, 1); }});
    parts.push_back({"mouth", [faceFrames](SymbolBuilder& s, const CustomerLook& k) {
                         CustomerArt::mouth(s, k, 1, faceFrames);
                     }});
    parts.push_back({"neck", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::neck(s, k); }});
    parts.push_back({"foot", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::foot(s, k, 1); }});
    parts.push_back({"hand", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::hand(s, k, 1); }});
    // Same drawing as "hand", registered under a second name.
    parts.push_back({"hand2", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::hand(s, k, 1); }});
    parts.push_back({"upperarm", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::upperArm(s, k); }});
    parts.push_back({"forearm", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::forearm(s, k, false); }});
    if (l.backForearm) {
        parts.push_back({"forearm_back", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::forearm(s, k, true); }});
    }
    if (l.hasHairPart()) parts.push_back({"hair", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::hair(s, k); }});
    if (l.hasBackHairPart()) {
        parts.push_back({"back_hair", [](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::backHair(s, k); }});
    }
    for (int style : l.eyeStyles) {
        // Style 2 gives "eyes_alt". Style 1 has an empty suffix and would repeat the plain "eyes"
        // name, so these lists must start at 2.
        parts.push_back({"eyes" + styleSuffix(style),
                         [style](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::eyes(s, k, style); }});
    }
    for (int style : l.mouthStyles) {
        parts.push_back({"mouth" + styleSuffix(style), [style, faceFrames](SymbolBuilder& s, const CustomerLook& k) {
                             CustomerArt::mouth(s, k, style, faceFrames);
                         }});
    }
    for (int style : l.footStyles) {
        parts.push_back({"foot" + styleSuffix(style),
                         [style](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::foot(s, k, style); }});
    }
    for (int style : l.handStyles) {
        // Each hand style adds two parts, keeping "hand" and "hand2" paired in every style.
        parts.push_back({"hand" + styleSuffix(style),
                         [style](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::hand(s, k, style); }});
        parts.push_back({"hand2" + styleSuffix(style),
                         [style](SymbolBuilder& s, const CustomerLook& k) { CustomerArt::hand(s, k, style); }});
    }
    return parts;
}

// Id "Duovalle" and part "body" make "customer_Duovalle_body".
std::string prefixOf(const std::string& id) { return "customer_" + id + "_"; }

}  // namespace

std::vector<std::string> CustomerSymbols::names(const Row& row) {
    std::vector<std::string> out;
    for (const Part& p : partsOf(CustomerLook::of(row))) out.push_back(prefixOf(row.id) + p.name);
    return out;
}

// Keeps row order and does not merge repeats; no rows give an empty list.
std::vector<std::string> CustomerSymbols::names(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const Row& row : rows) {
        auto some = names(row);
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

void CustomerSymbols::define(ArtLibrary& library, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The look is worked out once per customer, when its first part is made.
        auto look = std::make_shared<std::shared_ptr<const CustomerLook>>();
        // Captures the row by value, so callbacks can run after the caller's rows are gone. Copies
        // of this lambda share the outer pointer, so a look stored through one is seen by the
        // customer's other parts.
        auto lookOf = [look, row]() -> const CustomerLook& {
            if (!*look) *look = std::make_shared<const CustomerLook>(CustomerLook::of(row));
            return **look;
        };
        // This look only selects the parts; drawing uses the shared one.
        for (Part& p : partsOf(CustomerLook::of(row))) {
            library.define(prefixOf(row.id) + p.name,
                           [draw = std::move(p.draw), lookOf](SymbolBuilder& s) { draw(s, lookOf()); }, FAMILY);
        }
    }
}

}  // namespace art::symbols::customers
