// Sound effects from a handful of decaying partials, so each is a few lines of numbers:
//
//   1. Sample buffers and the WAV writer (half the rate they are made at, compressed where
//      that keeps them faithful)
//   2. BallHit: a short woody click
//   3. HoleGoal: a plop gliding down, and the thud of the ball landing in the cup
//   4. Win: a bright rising arpeggio
//   5. The soft cues: Tap, Refuse and Lose
//   6. The baker

#include "bake_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/resources/ima_adpcm.h"
#include "platform/resources/mu_law.h"

namespace pellora {
namespace {

// 1. Sample buffers and the WAV writer ------------------------------------------------------

constexpr int SampleRate = 44100;
constexpr double TwoPi = 6.283185307179586;
// Peak level after normalising: loud and clear, with headroom for clips that overlap.
constexpr double Peak = 0.8;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SampleRate), 0.0); }

double TimeOf(std::size_t i) { return static_cast<double>(i) / SampleRate; }

// A sine partial starting at `start` seconds: a short linear attack, then an exponential decay.
void AddPartial(Samples& out, double start, double frequency, double amplitude, double decaySeconds,
                double attackSeconds = 0.0005) {
  for (std::size_t i = static_cast<std::size_t>(start * SampleRate); i < out.size(); ++i) {
    const double t = TimeOf(i) - start;
    const double attack = std::min(1.0, t / attackSeconds);
    out[i] += amplitude * attack * std::exp(-t / decaySeconds) * std::sin(TwoPi * frequency * t);
  }
}

// Fades the last `seconds` to silence, so no clip ends on a step.
void FadeOut(Samples& out, double seconds) {
  const std::size_t length = std::min(out.size(), static_cast<std::size_t>(seconds * SampleRate));
  for (std::size_t k = 0; k < length; ++k)
    out[out.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(length);
}

void Normalise(Samples& out, double level = Peak) {
  double peak = 0.0;
  for (double s : out) peak = std::max(peak, std::fabs(s));
  if (peak == 0.0) return;
  for (double& s : out) s *= level / peak;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// The clips are made at SampleRate and shipped at half of it: the highest partial is near 6.3 kHz,
// well under the 11 kHz the lower rate carries. A windowed-sinc low-pass keeps what lies above
// from folding back before every other sample is dropped.
std::vector<std::int16_t> HalfRate(const Samples& samples) {
  constexpr int Reach = 31;
  constexpr double Cutoff = 0.45 / 2.0;  // of the source rate: 9.9 kHz
  std::array<double, 2 * Reach + 1> taps{};
  double sum = 0.0;
  for (int n = -Reach; n <= Reach; ++n) {
    const double x = TwoPi * Cutoff * n;
    const double sinc = n == 0 ? 1.0 : std::sin(x) / x;
    const double phase = TwoPi * n / (2 * Reach + 1);
    const double window = 0.42 + 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
    taps[static_cast<std::size_t>(n + Reach)] = sinc * window;
    sum += sinc * window;
  }
  std::vector<std::int16_t> out;
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    double value = 0.0;
    for (int n = -Reach; n <= Reach; ++n) {
      const auto at = static_cast<std::ptrdiff_t>(i) + n;
      if (at >= 0 && at < static_cast<std::ptrdiff_t>(samples.size())) {
        value += samples[static_cast<std::size_t>(at)] * taps[static_cast<std::size_t>(n + Reach)];
      }
    }
    out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value / sum, -1.0, 1.0) * 32767.0)));
  }
  return out;
}

// A clip is shipped in the smallest form that keeps its error this far below it.
constexpr double FaithfulDecibels = 36.0;

double SignalToNoise(const std::vector<std::int16_t>& pcm, const std::vector<std::int16_t>& decoded) {
  double signal = 0.0;
  double noise = 0.0;
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    const double error = static_cast<double>(pcm[i]) - (i < decoded.size() ? decoded[i] : 0);
    signal += static_cast<double>(pcm[i]) * pcm[i];
    noise += error * error;
  }
  return noise == 0.0 ? INFINITY : 10.0 * std::log10(signal / noise);
}

struct Encoded {
  std::uint16_t tag = 1;
  std::uint16_t bitsPerSample = 16;
  std::uint16_t blockAlign = 2;
  // What a compressed format's fmt chunk adds.
  std::string extra;
  std::vector<std::uint8_t> data;
};

// IMA ADPCM (a quarter of 16-bit PCM) where it is faithful enough, else mu-law (a half), else
// 16-bit PCM.
Encoded Encode(const std::vector<std::int16_t>& pcm) {
  constexpr int BlockAlign = 512;
  Encoded adpcm{kWaveFormatImaAdpcm, 4, BlockAlign, {}, EncodeImaAdpcm(pcm, BlockAlign)};
  std::vector<std::int16_t> decoded;
  DecodeImaAdpcm({reinterpret_cast<const char*>(adpcm.data.data()), adpcm.data.size()}, BlockAlign, decoded);
  if (SignalToNoise(pcm, decoded) >= FaithfulDecibels) {
    PutLittleEndian(adpcm.extra, static_cast<std::uint32_t>(ImaAdpcmSamplesPerBlock(BlockAlign)), 2);
    return adpcm;
  }
  Encoded muLaw{kWaveFormatMuLaw, 8, 1, {}, {}};
  decoded.clear();
  for (const std::int16_t sample : pcm) {
    muLaw.data.push_back(EncodeMuLaw(sample));
    decoded.push_back(DecodeMuLaw(muLaw.data.back()));
  }
  if (SignalToNoise(pcm, decoded) >= FaithfulDecibels) return muLaw;
  Encoded plain;
  for (const std::int16_t sample : pcm) {
    const auto bits = static_cast<std::uint16_t>(sample);
    plain.data.insert(plain.data.end(), {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)});
  }
  return plain;
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
  constexpr int ShippedRate = SampleRate / 2;
  const std::vector<std::int16_t> pcm = HalfRate(samples);
  const Encoded clip = Encode(pcm);
  const bool compressed = clip.tag != 1;
  const auto dataSize = static_cast<std::uint32_t>(clip.data.size());
  // Compressed formats say how long their fmt addition is, and how many samples there are.
  const auto formatSize = static_cast<std::uint32_t>(16 + (compressed ? 2 + clip.extra.size() : 0));
  const std::uint32_t factSize = compressed ? 8 + 4 : 0;
  const std::uint32_t samplesPerBlock = clip.tag == kWaveFormatImaAdpcm ? ImaAdpcmSamplesPerBlock(clip.blockAlign) : 1;
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 4 + (8 + formatSize) + factSize + 8 + dataSize + dataSize % 2, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, formatSize, 4);
  PutLittleEndian(bytes, clip.tag, 2);
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, ShippedRate, 4);
  PutLittleEndian(bytes, ShippedRate * clip.blockAlign / samplesPerBlock, 4);
  PutLittleEndian(bytes, clip.blockAlign, 2);
  PutLittleEndian(bytes, clip.bitsPerSample, 2);
  if (compressed) {
    PutLittleEndian(bytes, static_cast<std::uint32_t>(clip.extra.size()), 2);
    bytes += clip.extra;
    bytes += "fact";
    PutLittleEndian(bytes, 4, 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(pcm.size()), 4);
  }
  bytes += "data";
  PutLittleEndian(bytes, dataSize, 4);
  bytes.append(clip.data.begin(), clip.data.end());
  if (dataSize % 2 == 1) bytes += '\0';
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot write the clip");
}

// 2. BallHit --------------------------------------------------------------------------------

Samples BallHit() {
  Samples out = Silence(0.12);
  // A small block of hard wood rings at inharmonic modes that die away fast, the high ones first.
  struct Mode {
    double ratio, amplitude, decay;
  };
  constexpr double Fundamental = 820.0;
  for (const Mode& mode :
       std::array<Mode, 4>{{{1.0, 1.0, 0.020}, {2.57, 0.55, 0.012}, {4.21, 0.30, 0.010}, {6.30, 0.12, 0.006}}}) {
    AddPartial(out, 0.0, Fundamental * mode.ratio, mode.amplitude, mode.decay);
  }
  // The contact itself: a burst of softened noise of a couple of milliseconds.
  std::uint32_t noise = 0x2545F491u;
  double smoothed = 0.0;
  for (std::size_t i = 0; i < out.size() && TimeOf(i) < 0.004; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    smoothed += 0.35 * (white - smoothed);
    out[i] += 0.6 * smoothed * std::exp(-TimeOf(i) / 0.0012);
  }
  FadeOut(out, 0.005);
  Normalise(out);
  return out;
}

// 3. HoleGoal -------------------------------------------------------------------------------

Samples HoleGoal() {
  Samples out = Silence(0.40);
  // The pitch falls from 700 Hz towards 170 Hz; the phase is the running sum of the frequency.
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double frequency = 170.0 + (700.0 - 170.0) * std::exp(-t / 0.05);
    phase += TwoPi * frequency / SampleRate;
    const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.09);
    out[i] += envelope * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
  }
  // The ball settling at the bottom of the cup.
  AddPartial(out, 0.14, 110.0, 0.45, 0.05, 0.006);
  AddPartial(out, 0.14, 233.0, 0.15, 0.03, 0.006);
  FadeOut(out, 0.02);
  Normalise(out);
  return out;
}

// 4. Win ------------------------------------------------------------------------------------

// A bright note: six harmonics falling off as 1/n, the upper ones decaying sooner.
void AddBrightNote(Samples& out, double start, double frequency, double decay) {
  for (int n = 1; n <= 6; ++n) {
    AddPartial(out, start, frequency * n, 1.0 / n, decay / (1.0 + 0.3 * (n - 1)), 0.004);
  }
}

Samples Win() {
  Samples out = Silence(1.0);
  // C major, C5 E5 G5 C6, a note every 90 ms; the top note rings on with an octave sparkle.
  constexpr std::array<double, 4> Notes{523.25, 659.25, 783.99, 1046.50};
  constexpr double Spacing = 0.09;
  for (std::size_t k = 0; k + 1 < Notes.size(); ++k)
    AddBrightNote(out, Spacing * static_cast<double>(k), Notes[k], 0.18);
  const double last = Spacing * static_cast<double>(Notes.size() - 1);
  AddBrightNote(out, last, Notes.back(), 0.40);
  AddPartial(out, last, Notes.back() * 2.0, 0.35, 0.30, 0.004);
  FadeOut(out, 0.08);
  Normalise(out);
  return out;
}

// 5. The soft cues --------------------------------------------------------------------------
//
// Heard often or at a bad moment, so quieter than the board's sounds, low, and short.

// A button under the finger: a small, dry tick.
Samples Tap() {
  Samples out = Silence(0.045);
  AddPartial(out, 0.0, 1250.0, 1.0, 0.007);
  AddPartial(out, 0.0, 2150.0, 0.35, 0.004);
  FadeOut(out, 0.004);
  Normalise(out, 0.45);
  return out;
}

// A mellow tone that swells and falls away, with a touch of its octave for body.
void AddSoftNote(Samples& out, double start, double frequency, double decay) {
  AddPartial(out, start, frequency, 1.0, decay, 0.012);
  AddPartial(out, start, frequency * 2.0, 0.18, decay * 0.6, 0.012);
}

// A swipe the board cannot take: two muted low notes, the second a step down, "uh-uh".
Samples Refuse() {
  Samples out = Silence(0.20);
  AddSoftNote(out, 0.0, 233.08, 0.035);
  AddSoftNote(out, 0.075, 196.0, 0.045);
  FadeOut(out, 0.03);
  Normalise(out, 0.5);
  return out;
}

// A lost level: three notes falling to the tonic, the last one sagging a little as it dies.
Samples Lose() {
  Samples out = Silence(0.46);
  AddSoftNote(out, 0.0, 392.0, 0.06);
  AddSoftNote(out, 0.1, 329.63, 0.06);
  double phase = 0.0;
  for (std::size_t i = static_cast<std::size_t>(0.2 * SampleRate); i < out.size(); ++i) {
    const double t = TimeOf(i) - 0.2;
    const double frequency = 261.63 * (1.0 - 0.04 * std::min(1.0, t / 0.25));
    phase += TwoPi * frequency / SampleRate;
    out[i] += std::min(1.0, t / 0.012) * std::exp(-t / 0.09) * (std::sin(phase) + 0.18 * std::sin(2.0 * phase));
  }
  FadeOut(out, 0.05);
  Normalise(out, 0.6);
  return out;
}

}  // namespace

// 6. The baker ------------------------------------------------------------------------------

void BakeClips(const std::filesystem::path& out) {
  const std::filesystem::path folder = out / "AudioClips";
  std::filesystem::create_directories(folder);
  WriteWav(folder / "BallHit.wav", BallHit());
  WriteWav(folder / "HoleGoal.wav", HoleGoal());
  WriteWav(folder / "Win.wav", Win());
  WriteWav(folder / "Tap.wav", Tap());
  WriteWav(folder / "Refuse.wav", Refuse());
  WriteWav(folder / "Lose.wav", Lose());
}

}  // namespace pellora
