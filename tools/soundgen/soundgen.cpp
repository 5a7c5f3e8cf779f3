// Writes the app's sound effects (assets/sounds/*.wav) and its looping tune
// (assets/music/mirthwick_track.wav, turned into MP3 by make-sounds.sh).
// Everything is computed from fixed formulas and a fixed-seed noise source,
// so the same program always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Fixed-seed noise: the same sequence on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Adds `source` into `target` starting at `at` seconds.
void mixInto(Samples& target, const Samples& source, double at, double gain = 1.0) {
    const auto start = static_cast<std::size_t>(at * kRate);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

// A tone whose frequency follows `pitch(t)` and loudness `envelope(t)`;
// `harmonics` are the relative strengths of partials 1, 2, 3...
Samples tone(double seconds, const std::function<double(double)>& pitch,
             const std::function<double(double)>& envelope, std::vector<double> harmonics = {1.0}) {
    Samples out = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * pitch(t) / kRate;
        double value = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) value += harmonics[h] * std::sin(phase * double(h + 1));
        out[i] = value * envelope(t);
    }
    return out;
}

// Percussive envelope: a few-millisecond attack, then exponential decay.
std::function<double(double)> pluck(double decayPerSecond, double attack = 0.003) {
    return [=](double t) { return (t < attack ? t / attack : 1.0) * std::exp(-decayPerSecond * (t - attack)); };
}

// Noise through a one-pole low-pass whose cutoff follows `cutoff(t)`.
Samples filteredNoise(double seconds, std::uint32_t seed, const std::function<double(double)>& cutoff,
                      const std::function<double(double)>& envelope) {
    Noise noise(seed);
    Samples out = silence(seconds);
    double state = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double a = 1.0 - std::exp(-2 * kPi * cutoff(t) / kRate);
        state += a * (noise.next() - state);
        out[i] = state * envelope(t);
    }
    return out;
}

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Scales to a peak of `peak`, with short fades at both ends so nothing clicks.
void finish(Samples& samples, double peak) {
    double max = 0;
    for (double s : samples) max = std::max(max, std::abs(s));
    if (max > 0) {
        for (double& s : samples) s *= peak / max;
    }
    const std::size_t fade = std::min<std::size_t>(samples.size() / 4, kRate / 400);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
}

bool writeWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        u16(static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(out);
}

// --- the effects -------------------------------------------------------------

// A bright bubble pop: a quick downward chirp. `n` sets the pitch.
Samples popClick(int n, double basePitch) {
    const double start = basePitch * std::pow(1.12, n - 1);
    Samples s = tone(0.09, [=](double t) { return start * (0.55 + 0.45 * std::exp(-t * 60)); }, pluck(45),
                     {1.0, 0.25, 0.08});
    mixInto(s, filteredNoise(0.012, 77u + n, [](double) { return 6000.0; }, pluck(400, 0.0005)), 0, 0.25);
    finish(s, 0.7);
    return s;
}

// A fuller, lower button press with a soft body.
Samples bigClick(int n) {
    const double start = 520.0 * std::pow(1.1, n - 1);
    Samples s = tone(0.16, [=](double t) { return start * (0.5 + 0.5 * std::exp(-t * 35)); }, pluck(22),
                     {1.0, 0.4, 0.15, 0.05});
    mixInto(s, filteredNoise(0.02, 300u + n, [](double) { return 3500.0; }, pluck(250, 0.001)), 0, 0.4);
    finish(s, 0.8);
    return s;
}

// A small tick for slider steps; rises with the slider position.
Samples sliderTick(int n) {
    const double pitch = midi(72 + 2 * (n - 1));
    Samples s = tone(0.045, [=](double) { return pitch; }, pluck(110, 0.001), {1.0, 0.0, 0.3});
    finish(s, 0.55);
    return s;
}

Samples buttonClick() {
    Samples s = tone(0.12, [](double t) { return midi(79) * (1 + 0.5 * std::exp(-t * 80)); }, pluck(40),
                     {1.0, 0.3});
    mixInto(s, tone(0.1, [](double) { return midi(86); }, pluck(50), {1.0}), 0.035, 0.5);
    finish(s, 0.7);
    return s;
}

// A speech bubble appearing: a rising "bloop" with a little wobble.
Samples talkBubble() {
    Samples s = tone(
        0.28, [](double t) { return 330 + 520 * (t / 0.28) + 25 * std::sin(2 * kPi * 18 * t); },
        [](double t) { return std::min(1.0, t / 0.02) * std::exp(-7 * t); }, {1.0, 0.35, 0.1});
    finish(s, 0.7);
    return s;
}

// A springy refusal.
Samples boing() {
    Samples s = tone(
        0.55, [](double t) { return 150 + 60 * t + 55 * std::sin(2 * kPi * 11 * t) * std::exp(-3.5 * t); },
        pluck(5.5, 0.004), {1.0, 0.5, 0.25, 0.1});
    finish(s, 0.75);
    return s;
}

// Shutter: two dry clicks and a faint sparkle.
Samples takePhoto() {
    Samples s = silence(0.4);
    mixInto(s, filteredNoise(0.05, 11, [](double t) { return 5000 - 40000 * t; }, pluck(90, 0.0008)), 0.0, 1.0);
    mixInto(s, filteredNoise(0.06, 12, [](double t) { return 3500 - 30000 * t; }, pluck(70, 0.0008)), 0.085, 0.8);
    for (int i = 0; i < 3; ++i) {
        mixInto(s, tone(0.18, [=](double) { return midi(96 + 3 * i); }, pluck(25), {1.0}), 0.15 + 0.04 * i, 0.12);
    }
    finish(s, 0.75);
    return s;
}

// A cheerful rising arpeggio with bell partials.
Samples getStar() {
    Samples s = silence(0.7);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        const double f = midi(notes[i]);
        mixInto(s, tone(0.4, [=](double) { return f; }, pluck(9), {1.0, 0.0, 0.25, 0.0, 0.1}), 0.07 * i,
                i == 3 ? 1.0 : 0.8);
    }
    finish(s, 0.7);
    return s;
}

// Picking up the card: a short upward swish and a pluck.
Samples grabTicket() {
    Samples s = filteredNoise(0.14, 21, [](double t) { return 800 + 14000 * t; },
                              [](double t) { return std::sin(kPi * std::min(1.0, t / 0.14)); });
    mixInto(s, tone(0.12, [](double t) { return midi(76) * (1 + 0.3 * t); }, pluck(35), {1.0, 0.3}), 0.06, 0.6);
    finish(s, 0.6);
    return s;
}

// Letting go of the card: a downward swish and a soft landing.
Samples dropTicket() {
    Samples s = filteredNoise(0.12, 22, [](double t) { return 2600 - 15000 * t; },
                              [](double t) { return std::sin(kPi * std::min(1.0, t / 0.12)); });
    mixInto(s, tone(0.15, [](double t) { return 180 * (1 - 0.8 * t); }, pluck(30), {1.0, 0.4}), 0.08, 0.9);
    finish(s, 0.6);
    return s;
}

// --- the tune ----------------------------------------------------------------

// Sixteen seconds at 120 beats a minute, eight bars of four: a light melody
// over a bouncing bass and soft chords. The last bar leads back into the
// first, so the track loops without a seam.
Samples tune() {
    const double beat = 0.5;
    Samples song = silence(16.0);
    // Chord roots per bar: C, A minor, F, G, C, A minor, D minor, G.
    const int roots[8] = {48, 45, 41, 43, 48, 45, 50, 43};
    const int thirds[8] = {4, 3, 4, 4, 4, 3, 3, 4};
    // Melody: (beat, midi note, length in beats), two four-bar phrases.
    struct Note {
        double at;
        int note;
        double length;
    };
    const Note melody[] = {
        {0, 72, 1},    {1, 76, 1},    {2, 79, 1.5},  {3.5, 77, 0.5}, {4, 76, 1},    {5, 72, 1},    {6, 74, 2},
        {8, 77, 1},    {9, 76, 0.5},  {9.5, 74, 0.5}, {10, 72, 1},   {11, 74, 1},   {12, 76, 1},   {13, 79, 1},
        {14, 79, 2},   {16, 81, 1},   {17, 79, 1},   {18, 76, 1.5}, {19.5, 72, 0.5}, {20, 74, 1},  {21, 77, 1},
        {22, 76, 2},   {24, 74, 1},   {25, 77, 1},   {26, 76, 1},   {27, 72, 1},   {28, 74, 1},   {29, 71, 1},
        {30, 67, 1},   {31, 71, 1},
    };
    for (const Note& n : melody) {
        const double f = midi(n.note);
        const double len = n.length * beat;
        mixInto(song,
                tone(len + 0.25, [=](double t) { return f * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)); },
                     [=](double t) { return std::min(1.0, t / 0.01) * std::exp(-3.2 * t) * (t < len ? 1 : std::exp(-25 * (t - len))); },
                     {1.0, 0.35, 0.12, 0.05}),
                n.at * beat, 0.32);
    }
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 4 * beat;
        const int root = roots[bar];
        // Bass: root on 1 and 3, fifth on 2 and 4.
        for (int b = 0; b < 4; ++b) {
            const double f = midi(root - 12 + ((b % 2) ? 7 : 0));
            mixInto(song, tone(beat * 0.9, [=](double) { return f; }, pluck(6), {1.0, 0.5, 0.2}), start + b * beat,
                    0.3);
        }
        // Off-beat chord stabs.
        for (int b = 0; b < 4; ++b) {
            for (int interval : {0, thirds[bar], 7}) {
                const double f = midi(root + 12 + interval);
                mixInto(song, tone(0.2, [=](double) { return f; }, pluck(14), {1.0, 0.2}),
                        start + b * beat + beat / 2, 0.07);
            }
        }
        // A soft shaker on every eighth.
        for (int e = 0; e < 8; ++e) {
            mixInto(song,
                    filteredNoise(0.05, 500u + bar * 8 + e, [](double) { return 9000.0; }, pluck(e % 2 ? 90 : 60)),
                    start + e * beat / 2, e % 2 ? 0.03 : 0.05);
        }
    }
    // Tails that run past the end wrap to the start, so the loop point is seamless.
    const std::size_t length = static_cast<std::size_t>(16.0 * kRate);
    for (std::size_t i = length; i < song.size(); ++i) song[i - length] += song[i];
    song.resize(length);
    double max = 0;
    for (double s : song) max = std::max(max, std::abs(s));
    for (double& s : song) s *= 0.8 / max;
    return song;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <assets dir>\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    std::filesystem::create_directories(assets / "sounds");
    std::filesystem::create_directories(assets / "music");

    std::vector<std::pair<std::string, Samples>> effects;
    for (int n = 1; n <= 6; ++n) effects.emplace_back("altpopclick" + std::to_string(n) + ".wav", popClick(n, 820));
    for (int n = 1; n <= 3; ++n) effects.emplace_back("bigclick" + std::to_string(n) + ".wav", bigClick(n));
    for (int n = 1; n <= 6; ++n) effects.emplace_back("altclick" + std::to_string(n) + ".wav", sliderTick(n));
    effects.emplace_back("popclick2.wav", popClick(2, 600));
    effects.emplace_back("popclick4.wav", popClick(4, 600));
    effects.emplace_back("buttonclick.wav", buttonClick());
    effects.emplace_back("talkbubble.wav", talkBubble());
    effects.emplace_back("boing.wav", boing());
    effects.emplace_back("takephoto.wav", takePhoto());
    effects.emplace_back("getstar.wav", getStar());
    effects.emplace_back("grabticket.wav", grabTicket());
    effects.emplace_back("dropticket.wav", dropTicket());

    bool ok = true;
    for (const auto& [name, samples] : effects) ok = writeWav(assets / "sounds" / name, samples) && ok;
    ok = writeWav(assets / "music" / "mirthwick_track.wav", tune()) && ok;
    if (!ok) {
        std::fprintf(stderr, "soundgen: could not write every file\n");
        return 1;
    }
    std::printf("soundgen: wrote %zu effects and the music track\n", effects.size());
    return 0;
}
