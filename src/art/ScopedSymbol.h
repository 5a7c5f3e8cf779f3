#pragma once

#include <string>
#include <utility>

#include "art/ArtLibrary.h"

namespace art {

// A symbol defined for as long as this object lives (test fixtures):
//
//   art::ScopedSymbol face("customer_fixture_face", [](art::SymbolBuilder& s) { ... });
//   // ... code under test asks ClipUtility for "customer_fixture_face" ...
//
// The symbol is taken out of the library again when the object goes, even
// when the test fails half-way.
class ScopedSymbol {
public:
    ScopedSymbol(std::string name, ArtLibrary::Build build, ArtLibrary& library = ArtLibrary::instance())
        : lib(&library), symbol(std::move(name)) {
        lib->define(symbol, std::move(build));
    }
    ~ScopedSymbol() { lib->remove(symbol); }
    ScopedSymbol(const ScopedSymbol&) = delete;
    ScopedSymbol& operator=(const ScopedSymbol&) = delete;

    const std::string& name() const { return symbol; }

private:
    ArtLibrary* lib;
    std::string symbol;
};

}  // namespace art
