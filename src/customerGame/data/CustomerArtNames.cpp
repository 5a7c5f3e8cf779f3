/*
 * Turns customer roster entries into drawing rows and asks CustomerSymbols for the symbol names
 * those rows need, using the roster from ContentTables.
 */
#include "customerGame/data/CustomerArtNames.h"

#include "customerGame/data/ContentTables.h"

namespace customerGame::data {

std::vector<art::symbols::customers::CustomerSymbols::Row> CustomerArtNames::rows(
    const std::vector<CustomerData>& roster) {
    std::vector<art::symbols::customers::CustomerSymbols::Row> out;
    out.reserve(roster.size());
    for (const CustomerData& c : roster) {
        const bool letters[] = {c.hasStyleB, c.hasStyleH, c.hasStyleW, c.hasStyleX, c.hasStyleY, c.hasStyleZ};
        int styles = 1;
        for (int i = 0; i < 6; ++i) {
            if (letters[i]) styles = i + 2;
        }
        // Extras are checked after the letters and each set flag overwrites the count, so the
        // highest wins: Z alone gives 7, Z with extras 1 and 2 gives 9.
        for (int k = 1; k <= CustomerData::MAX_EXTRA_STYLES; ++k) {
            if (c.hasStyleExtra(k)) styles = k + 7;
        }
        out.push_back({c.clipName, c.customerName, c.customerPack, styles});
    }
    return out;
}

std::vector<std::string> CustomerArtNames::requiredSymbols() {
    return art::symbols::customers::CustomerSymbols::names(rows(ContentTables::customers()));
}

}  // namespace customerGame::data
