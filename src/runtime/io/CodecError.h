#pragma once

#include <stdexcept>
#include <string>

namespace runtime::io {

// Thrown by the picture codecs when data cannot be encoded or decoded.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace runtime::io
