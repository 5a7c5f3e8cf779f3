#pragma once

#include <stdexcept>
#include <string>

namespace runtime::media {

// An effect that does not exist or cannot be decoded, a track played before it loaded.
class SoundError : public std::runtime_error {
public:
    explicit SoundError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace runtime::media
