#pragma once

#include <stdexcept>
#include <string>

namespace art {

// Raised by the art library for a symbol it cannot make: a name it lacks, or
// a symbol of the wrong kind for the request. The message names the symbol;
// `symbolName()` gives it alone.
class ArtLibraryError : public std::runtime_error {
public:
    ArtLibraryError(std::string symbolName, const std::string& message)
        : std::runtime_error(message), symbol(std::move(symbolName)) {}

    const std::string& symbolName() const { return symbol; }

private:
    std::string symbol;
};

}  // namespace art
