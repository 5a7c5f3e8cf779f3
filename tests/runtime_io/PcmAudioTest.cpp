#include "runtime/media/PcmAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "runtime/media/SoundError.h"

using runtime::media::PcmAudio;
using runtime::media::SoundError;

namespace {

const std::filesystem::path kAssets = MW_SOURCE_ASSETS_DIR;

int sampleAt(const PcmAudio& audio, std::size_t frame, int channel) {
    const std::size_t n = audio.frames();
    return audio.samples[(frame % n) * static_cast<std::size_t>(audio.channels) + static_cast<std::size_t>(channel)];
}

// Checks one channel of a sound played as an endless loop: the step from the
// last sample to the first is no larger than the largest step inside the
// sound, and within 50 ms either side of the join there is no stretch of
// 1 ms or more that is (nearly) silent.
void expectSeamlessJoin(const PcmAudio& audio, int channel) {
    const std::size_t n = audio.frames();
    int largestStep = 0;
    for (std::size_t i = 1; i < n; ++i) {
        largestStep = std::max(largestStep, std::abs(sampleAt(audio, i, channel) - sampleAt(audio, i - 1, channel)));
    }
    EXPECT_LE(std::abs(sampleAt(audio, 0, channel) - sampleAt(audio, n - 1, channel)), largestStep);

    const auto around = static_cast<std::size_t>(audio.rate / 20);
    const auto silentLimit = static_cast<std::size_t>(audio.rate / 1000);
    std::size_t run = 0;
    std::size_t longest = 0;
    for (std::size_t k = n - around; k < n + around; ++k) {
        run = std::abs(sampleAt(audio, k, channel)) <= 16 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, silentLimit) << "a run of silence at the join";
}

}  // namespace

// The packaged tune is 16 s long at its own rate; looped it must neither skip
// nor pause, at its own rate and at the rates an audio device may run at.
TEST(PcmAudioTest, PackagedTrackDecodesToTheTunesLengthAndLoopsWithoutASeam) {
    const PcmAudio tune = PcmAudio::decodeMp3(kAssets / "music" / "mirthwick_track.mp3");
    ASSERT_EQ(tune.rate, 22050);
    ASSERT_EQ(tune.channels, 1);
    EXPECT_EQ(tune.frames(), 16u * 22050u);

    struct Device {
        int rate, channels;
    };
    for (const Device device : {Device{22050, 1}, Device{44100, 2}, Device{48000, 2}}) {
        SCOPED_TRACE(std::to_string(device.rate) + " Hz, " + std::to_string(device.channels) + " channels");
        const PcmAudio played = tune.resampledAsLoop(device.rate, device.channels);
        EXPECT_EQ(played.rate, device.rate);
        EXPECT_EQ(played.frames(), 16u * static_cast<std::size_t>(device.rate));
        for (int c = 0; c < device.channels; ++c) expectSeamlessJoin(played, c);
    }
}

// A cosine of whole periods is its own seamless loop. Resampled as a loop,
// the samples next to the join must follow the cosine as closely as the
// samples in the middle do; a resampler that saw silence beyond the ends
// would bend the wave there.
TEST(PcmAudioTest, ResamplingAsALoopKeepsTheWaveWholeAcrossTheJoin) {
    constexpr double kAmplitude = 10000;
    constexpr double kHertz = 100;
    PcmAudio wave;
    wave.rate = 22050;
    wave.channels = 1;
    for (int i = 0; i < 2205; ++i) {  // 0.1 s: ten periods
        wave.samples.push_back(
            static_cast<std::int16_t>(std::lround(kAmplitude * std::cos(2 * std::numbers::pi * kHertz * i / wave.rate))));
    }
    struct Case {
        int rate, channels;
        std::size_t frames;
    };
    for (const Case c : {Case{44100, 2, 4410}, Case{48000, 1, 4800}, Case{32000, 2, 3200}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz");
        const PcmAudio out = wave.resampledAsLoop(c.rate, c.channels);
        ASSERT_EQ(out.frames(), c.frames);
        auto error = [&](std::size_t frame, int channel) {
            return std::abs(sampleAt(out, frame, channel) -
                            kAmplitude * std::cos(2 * std::numbers::pi * kHertz * static_cast<double>(frame) / c.rate));
        };
        for (int ch = 0; ch < c.channels; ++ch) {
            double middle = 0;
            for (std::size_t i = c.frames / 4; i < 3 * c.frames / 4; ++i) middle = std::max(middle, error(i, ch));
            double nearJoin = 0;
            for (std::size_t i = c.frames - 20; i < c.frames + 20; ++i) nearJoin = std::max(nearJoin, error(i, ch));
            EXPECT_LE(nearJoin, 1.2 * middle + 4) << "channel " << ch;
            EXPECT_LT(middle, 0.03 * kAmplitude);
        }
    }
}

TEST(PcmAudioTest, WhatCannotBeDecodedOrResampledThrows) {
    EXPECT_THROW(PcmAudio::decodeMp3(kAssets / "music" / "no_such_track.mp3"), SoundError);
    EXPECT_THROW(PcmAudio::decodeMp3(kAssets / "sounds" / "boing.wav"), SoundError);
    EXPECT_THROW(PcmAudio{}.resampledAsLoop(44100, 2), SoundError);
}
