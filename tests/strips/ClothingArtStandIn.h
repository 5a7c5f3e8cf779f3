#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/ArtLibraryError.h"
#include "art/ScopedSymbol.h"

namespace strips_test {

// Clothing part art that the library does not have yet, stood in for by a
// plain garment with four tint layers, so pictures of the clothing choosers
// can be made and timed before every garment is drawn. Parts the library
// has are used as they are.
class ClothingArtStandIn {
public:
    // Runs `draw`, defining each part it asks for that the library lacks,
    // until it succeeds (a lookup the stand-in cannot help is rethrown).
    void run(const std::function<void()>& draw) {
        for (;;) {
            try {
                draw();
                return;
            } catch (const art::ArtLibraryError& e) {
                if (!defined.insert(e.symbolName()).second) throw;
                symbols.push_back(std::make_unique<art::ScopedSymbol>(e.symbolName(), garment));
            }
        }
    }

private:
    static void garment(art::SymbolBuilder& s) {
        s.shape("outline").fill(0x2B2238).noOutline().roundRect(-22, -20, 44, 44, 10);
        const double bands[][4] = {{-20, -18, 40, 40}, {-20, 6, 40, 14}, {-6, -18, 12, 40}, {-8, -8, 16, 10}};
        for (int k = 0; k < 4; ++k) {
            const auto* b = bands[k];
            s.clip("color" + std::to_string(k + 1), [b](art::SymbolBuilder& layer) {
                layer.shape("fill").fill(0xFFFFFF).noOutline().roundRect(b[0], b[1], b[2], b[3], 6);
            });
        }
    }

    std::set<std::string> defined;
    std::vector<std::unique_ptr<art::ScopedSymbol>> symbols;
};

}  // namespace strips_test
