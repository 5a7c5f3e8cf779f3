#pragma once

#include <memory>

#include "runtime/media/SoundChannel.h"

namespace runtime::media {

// A decoded sound effect, kept in memory and playable any number of times,
// overlapping freely (each play gets its own channel).
class SoundEffect {
public:
    // Loops for a sound that should not stop by itself during a run.
    static constexpr int kEndless = 2147483647;

    virtual ~SoundEffect() = default;

    // Plays from startMilliseconds; loops = how many times it plays again after
    // the first (0 = once, kEndless = until stopped). Volume 0..1, pan -1 (left)
    // .. 1 (right). Gives an idle channel when no mixing channel is free.
    virtual std::shared_ptr<SoundChannel> play(double startMilliseconds = 0, int loops = 0, double volume = 1,
                                               double pan = 0) = 0;

    // Length in milliseconds.
    virtual double length() const = 0;
};

}  // namespace runtime::media
