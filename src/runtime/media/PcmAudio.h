#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace runtime::media {

// Decoded sound: interleaved signed 16-bit samples at a given rate.
//
// Music is decoded here rather than by the mixer's own loader because a
// track that loops must come out exactly as long as it was written: the
// mixer's loader converts to the device rate in pieces and drops what its
// resampler still holds at the end (23 ms of the packaged tune), and it
// resamples the track as if silence lay before and after it.
class PcmAudio {
public:
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }

    // Decodes a whole MP3 file at its own rate and channel count. The encoder's
    // delay and padding, which the encoder tag at the start of the file
    // records, are cut away, so a file made from N samples decodes to N.
    // Throws SoundError when the file cannot be opened or decoded.
    static PcmAudio decodeMp3(const std::filesystem::path& file);

    // The same sound at another rate and channel count, resampled as one turn
    // of an endless loop: the resampler sees the end of the sound before its
    // start and the start after its end, so the last sample leads into the
    // first as it does inside the sound. The result holds
    // round(frames() * targetRate / rate) frames. Throws SoundError when the
    // conversion is not possible.
    PcmAudio resampledAsLoop(int targetRate, int targetChannels) const;
};

}  // namespace runtime::media
