/*
 * Synthesizes sound clips from numbers: notes are summed into a Score's float buffer, filters,
 * echo and gain then rework that whole buffer, and Build copies it into an AudioClip. A one-shot
 * score grows as notes need room, while a loop keeps its length and wraps whatever runs past its
 * end back to the start. The order of calls matters, because an effect reaches just what is
 * already in the buffer. Chord and Pattern break their text into single notes, which all end up in
 * the Note overload that takes a frequency.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Level of an ADSR envelope `t` seconds into a note held for `gate` seconds.
float EnvelopeAt(const Envelope& e, float t, float gate) {
  const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  auto held = [&](float s) {
    // An attack of 0 fails this test, so the division never sees zero; the decay test below works
    // the same way.
    if (s < e.attack) return s / e.attack;
    s -= std::max(0.0f, e.attack);
    if (s < e.decay) {
      const float x = 1 - s / e.decay;
      // The cubic falls fast and then eases into the sustain level: with sustain 0.6, halfway
      // through the decay gives 0.6 + 0.4 * 0.125 = 0.65.
      return sustain + (1 - sustain) * x * x * x;
    }
    return sustain;
  };
  if (t < gate) return held(t);
  if (e.release <= 0) return 0;
  const float x = (t - gate) / e.release;
  if (x >= 1) return 0;
  const float u = 1 - x;
  // The release starts from the level reached at the gate, so a note let go in mid-attack or
  // mid-decay fades without a jump.
  return held(gate) * u * u * u;
}

// Expects a phase within 0..1, counted in cycles; Note wraps it after each sample.
float WaveAt(Wave wave, double phase, float duty) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Triangle:
      // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
      return static_cast<float>(1 - 4 * std::fabs(phase - 0.5));
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    // Noise needs the score's generator state, so Note draws it from NextNoise instead.
    case Wave::Noise:
      break;
  }
  return 0;
}

// Splits on any of `separators`, skipping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t j = text.find_first_of(separators, i);
    const size_t end = j == std::string_view::npos ? text.size() : j;
    if (end > i) out.push_back(text.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

template <class T>
bool ParseWhole(std::string_view s, T& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  // from_chars stops at the first character it cannot use, so checking the end pointer is what
  // rejects text such as "4x".
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Note 69 is A at 440 Hz and each 12 steps double the frequency, so 81 gives 880 Hz.
float MidiToFrequency(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

float NoteFrequency(std::string_view note) {
  int midi = 0;
  // Text that is a whole number is taken as a MIDI note, before any letter is looked for.
  if (ParseWhole(note, midi)) return MidiToFrequency(static_cast<float>(midi));
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.empty()) throw std::invalid_argument("empty note name");
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument("unknown note " + Quoted(note));
  int semitone = kSemitones[letter - 'A'];
  size_t i = 1;
  // The first letter is already consumed, so a 'b' here is a flat: "Bb3" gives 11 - 1 = 10, then
  // 12 * 4 + 10 = 58.
  for (; i < note.size() && (note[i] == '#' || note[i] == 'b'); ++i) semitone += note[i] == '#' ? 1 : -1;
  int octave = 0;
  if (!ParseWhole(note.substr(i), octave)) throw std::invalid_argument("note " + Quoted(note) + " needs an octave");
  // Octave -1 starts at MIDI 0. "A1" becomes 12 * 2 + 9 = 33, which is 55 Hz.
  return MidiToFrequency(static_cast<float>(12 * (octave + 1) + semitone));
}

// --- Score ---

Score::Score(int sampleRate, int channels, bool loop, float seconds)
    : _rate(sampleRate), _channels(channels), _loop(loop) {
  if (sampleRate <= 0) throw std::invalid_argument("score sample rate must be positive");
  if (channels != 1 && channels != 2) throw std::invalid_argument("score channels must be 1 or 2");
  const long count = std::lround(seconds * sampleRate);
  if (loop && count < 1) throw std::invalid_argument("a loop needs a length");
  _data.assign(static_cast<size_t>(count) * channels, 0.0f);
}

Score Score::OneShot(int sampleRate, int channels) { return Score(sampleRate, channels, false, 0); }

Score Score::Loop(float seconds, int sampleRate, int channels) { return Score(sampleRate, channels, true, seconds); }

// Makes room for `count` frames, padding with silence; it never shrinks the buffer, and a loop's
// length stays fixed.
void Score::Reserve(long count) {
  if (!_loop && count > static_cast<long>(frames())) _data.resize(static_cast<size_t>(count) * _channels, 0.0f);
}

void Score::Add(long frame, int ch, float value) {
  if (_loop) {
    const long n = static_cast<long>(frames());
    // The remainder of a negative number is negative in C++, hence the second step: frame -3 in a
    // loop of 10 lands on 7.
    frame = ((frame % n) + n) % n;
  }
  // In a one-shot score nothing checks the frame, so callers must Reserve first and skip negative
  // frames.
  _data[static_cast<size_t>(frame) * _channels + ch] += value;
}

float Score::NextNoise() {
  // xorshift32: cheap, and the same sequence on every machine.
  _noise ^= _noise << 13;
  _noise ^= _noise >> 17;
  _noise ^= _noise << 5;
  // Maps the 32-bit state onto about -1..1. The state must not be 0, since the shifts would keep
  // it there for good.
  return static_cast<float>(_noise) / 2147483648.0f - 1.0f;
}

// Renders the note sample by sample: oscillators are summed, shaped by the envelope, smoothed by
// the low-pass and added to what the buffer already holds, so overlapping notes mix.
Score& Score::Note(float at, float frequency, float seconds, const Instrument& ins, float velocity, float pan) {
  seconds = std::max(0.0f, seconds);
  const Envelope& env = ins.envelope;
  const long start = std::lround(at * _rate);
  // The release sounds after the held time: 0.35 s with a release of 0.08 s fills 0.43 s.
  const long count = std::lround((seconds + std::max(0.0f, env.release)) * _rate);
  Reserve(start + count);

  struct Osc {
    double phase = 0;
    double ratio;
    float level;
    float fall;  // per-sample multiplier of the partial's own fade
  };
  std::vector<Osc> oscs;
  const double detune = std::exp2(ins.detuneCents / 1200.0);
  // With detune each partial gets two oscillators, so each takes half the level to keep the sum
  // from growing.
  const float share = ins.detuneCents > 0 ? 0.5f : 1.0f;
  for (const Partial& p : ins.partials) {
    // A partial's own fade is the time in which it drops to 1/e, about 37%; 0 means it does not
    // fade by itself.
    const float fall = p.fade > 0 ? std::exp(-1.0f / (p.fade * _rate)) : 1.0f;
    oscs.push_back({0, p.ratio, p.level * share, fall});
    if (ins.detuneCents > 0) oscs.push_back({0, p.ratio * detune, p.level * share, fall});
  }

  const float amp = ins.volume * velocity;
  // Panning lowers the far side and leaves the near one at full level; a mono score ignores it.
  const float left = _channels == 2 && pan > 0 ? 1 - std::min(pan, 1.0f) : 1.0f;
  const float right = _channels == 2 && pan < 0 ? 1 + std::max(pan, -1.0f) : 1.0f;
  // Share of the distance to the input that the filter covers per sample; 1 makes it pass the
  // input through.
  const float smooth = ins.lowPassHz > 0 ? 1 - std::exp(static_cast<float>(-kTwoPi) * ins.lowPassHz / _rate) : 1.0f;
  const bool bends = ins.slideSemitones != 0 || (ins.vibratoHz > 0 && ins.vibratoSemitones != 0);
  float filtered = 0;
  for (long n = 0; n < count; ++n) {
    const float t = static_cast<float>(n) / _rate;
    double step = frequency / static_cast<double>(_rate);
    if (bends) {
      // The slide is complete when the held time ends and stays there during the release. A note
      // without held time starts fully slid, which avoids dividing by zero.
      float semis = ins.slideSemitones * (seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f);
      semis += ins.vibratoSemitones * static_cast<float>(std::sin(kTwoPi * ins.vibratoHz * t));
      step *= std::exp2(semis / 12.0f);
    }
    float s = 0;
    for (Osc& o : oscs) {
      // Each oscillator draws its own noise value, so the number of partials changes the sequence
      // later notes get.
      s += (ins.wave == Wave::Noise ? NextNoise() : WaveAt(ins.wave, o.phase, ins.duty)) * o.level;
      o.level *= o.fall;
      o.phase += step * o.ratio;
      o.phase -= std::floor(o.phase);
    }
    filtered += smooth * (s * EnvelopeAt(env, t, seconds) * amp - filtered);
    const long frame = start + n;
    // Frames before the start of a one-shot are computed but not stored, so phases, fades and
    // filter are right when the audible part begins.
    if (!_loop && frame < 0) continue;
    Add(frame, 0, filtered * left);
    if (_channels == 2) Add(frame, 1, filtered * right);
  }
  return *this;
}

Score& Score::Note(float at, std::string_view note, float seconds, const Instrument& ins, float velocity,
                   float pan) {
  return Note(at, NoteFrequency(note), seconds, ins, velocity, pan);
}

Score& Score::Chord(float at, std::string_view notes, float seconds, const Instrument& ins, float velocity,
                    float pan) {
  for (std::string_view n : Split(notes, " +")) Note(at, n, seconds, ins, velocity, pan);
  return *this;
}

// Returns the time at which the pattern ends, so a caller can place the next one there.
float Score::Pattern(float at, std::string_view pattern, float bpm, const Instrument& ins, float velocity,
                     float pan) {
  // Written as a negation so that NaN is refused too; the beat length below is tested the same
  // way.
  if (!(bpm > 0)) throw std::invalid_argument("pattern tempo must be positive");
  float t = at;
  for (std::string_view token : Split(pattern, " \t\n")) {
    const size_t colon = token.find(':');
    // Without a colon the count is npos, which takes the whole token, and the length stays 1 beat.
    const std::string_view body = token.substr(0, colon);
    float beats = 1;
    if (colon != std::string_view::npos && (!ParseWhole(token.substr(colon + 1), beats) || !(beats > 0)))
      throw std::invalid_argument("bad length in pattern token " + Quoted(token));
    const float seconds = Beats(beats, bpm);
    // A "-" is a rest: nothing is played, but time still moves on.
    if (body != "-") Chord(t, body, seconds, ins, velocity, pan);
    t += seconds;
  }
  return t;
}

void Score::OnePole(float hz, bool high) {
  if (!(hz > 0) || _data.empty()) return;
  // Keeps the cutoff below half the sample rate: at 44100 Hz it is at most 19845 Hz.
  hz = std::min(hz, 0.45f * _rate);
  const float a = 1 - std::exp(static_cast<float>(-kTwoPi) * hz / _rate);
  const size_t n = frames();
  for (int ch = 0; ch < _channels; ++ch) {
    float y = 0;
    // A loop's filter starts in the state its own end leaves, so the seam stays smooth.
    if (_loop)
      for (size_t i = 0; i < n; ++i) y += a * (_data[i * _channels + ch] - y);
    for (size_t i = 0; i < n; ++i) {
      float& x = _data[i * _channels + ch];
      y += a * (x - y);
      // The high-pass is what remains once the low-passed signal is taken away.
      x = high ? x - y : y;
    }
  }
}

Score& Score::LowPass(float hz) {
  OnePole(hz, false);
  return *this;
}

Score& Score::HighPass(float hz) {
  OnePole(hz, true);
  return *this;
}

Score& Score::Echo(float delay, float feedback, float mix) {
  const long gap = std::lround(delay * _rate);
  feedback = std::clamp(feedback, 0.0f, 0.95f);
  if (gap <= 0 || !(mix > 0) || _data.empty()) return *this;
  std::vector<float> taps;
  // Lists the echo levels until they drop below 0.001 or reach 64 taps: mix 0.2 with feedback 0.3
  // gives 0.2, 0.06, 0.018, 0.0054 and 0.00162.
  for (float g = mix; g >= 1e-3f && taps.size() < 64; g *= feedback) {
    taps.push_back(g);
    if (feedback == 0) break;
  }
  // The taps read from a copy because Add writes into the same buffer; otherwise echoes would be
  // echoed again, and Reserve may move the data.
  const std::vector<float> dry = _data;
  const long n = static_cast<long>(frames());
  Reserve(n + gap * static_cast<long>(taps.size()));
  for (size_t k = 0; k < taps.size(); ++k) {
    const long offset = gap * static_cast<long>(k + 1);
    for (long i = 0; i < n; ++i)
      for (int ch = 0; ch < _channels; ++ch) Add(i + offset, ch, taps[k] * dry[i * _channels + ch]);
  }
  return *this;
}

Score& Score::Gain(float factor) {
  for (float& v : _data) v *= factor;
  return *this;
}

Score& Score::Normalize(float peak) {
  const float p = Peak();
  // A silent score is left alone, as its peak of 0 cannot be scaled.
  return p > 0 ? Gain(peak / p) : *this;
}

Score& Score::FadeOut(float seconds) {
  const size_t n = frames();
  // A fade longer than the score covers all of it, and a negative one does nothing.
  const size_t span = std::min(n, static_cast<size_t>(std::max(0L, std::lround(seconds * _rate))));
  for (size_t i = 0; i < span; ++i) {
    // Counted backwards from the last frame: a span of 4 gives factors 0, 0.25, 0.5 and 0.75.
    const float k = static_cast<float>(i) / static_cast<float>(span);  // 0 at the very end
    for (int ch = 0; ch < _channels; ++ch) _data[(n - 1 - i) * _channels + ch] *= k;
  }
  return *this;
}

float Score::Peak() const {
  float p = 0;
  for (float v : _data) p = std::max(p, std::fabs(v));
  return p;
}

// The samples are copied, so the score can be changed and built again without touching earlier
// clips.
AudioClipPtr Score::Build(std::string name) const {
  return std::make_shared<const AudioClip>(std::move(name), _data, _channels, _rate);
}

// --- presets ---

namespace presets {

// Sustain is 0, so the note dies away after about 0.3 s however long it is held.
Instrument Pluck() {
  return {.wave = Wave::Triangle,
          .envelope = {0.002f, 0.3f, 0.0f, 0.08f},
          .volume = 0.5f,
          .partials = {{1, 1, 0}, {2, 0.35f, 0.15f}, {3, 0.15f, 0.08f}},
          .lowPassHz = 4000};
}

// The partials are not whole multiples of the base frequency, which gives the metallic ring.
Instrument Bell() {
  return {.wave = Wave::Sine,
          .envelope = {0.002f, 1.5f, 0.0f, 0.8f},
          .volume = 0.35f,
          .partials = {{1, 1, 0}, {2.76f, 0.5f, 0.4f}, {5.4f, 0.3f, 0.2f}, {8.93f, 0.15f, 0.1f}}};
}

// The half-second attack means that short notes never reach full level.
Instrument Pad() {
  return {.wave = Wave::Saw, .envelope = {0.5f, 0.8f, 0.6f, 1.0f}, .volume = 0.18f, .detuneCents = 9, .lowPassHz = 900};
}

Instrument Bass() {
  return {.wave = Wave::Sine,
          .envelope = {0.005f, 0.25f, 0.55f, 0.12f},
          .volume = 0.5f,
          .partials = {{1, 1, 0}, {2, 0.3f, 0}, {3, 0.1f, 0}}};
}

Instrument Lead() {
  return {.wave = Wave::Square,
          .envelope = {0.01f, 0.15f, 0.6f, 0.15f},
          .volume = 0.2f,
          .vibratoHz = 5.5f,
          .vibratoSemitones = 0.12f,
          .lowPassHz = 2200};
}

// Sliding down 24 semitones brings the pitch to a quarter of its start by the end of the held
// time.
Instrument Kick() {
  return {.wave = Wave::Sine, .envelope = {0.001f, 0.22f, 0.0f, 0.03f}, .volume = 0.8f, .slideSemitones = -24};
}

// Noise ignores the oscillator phase, so the frequency given to such a note has no effect.
Instrument Hat() {
  return {.wave = Wave::Noise, .envelope = {0.001f, 0.04f, 0.0f, 0.02f}, .volume = 0.12f, .lowPassHz = 9000};
}

}  // namespace presets

// --- example sounds ---

AudioClipPtr SoftClick() {
  auto s = Score::OneShot();
  // The pitch drops 7 semitones within 4 ms, from 1200 Hz to about 800 Hz.
  s.Note(0, 1200, 0.004f,
         {.wave = Wave::Sine,
          .envelope = {0.0008f, 0.025f, 0.0f, 0.01f},
          .volume = 0.6f,
          .partials = {{1, 1, 0}, {2.3f, 0.3f, 0}},
          .slideSemitones = -7});
  s.Note(0, 0.0f, 0.002f, {.wave = Wave::Noise, .envelope = {0.0005f, 0.008f, 0.0f, 0.004f}, .volume = 0.2f, .lowPassHz = 5000});
  return s.Normalize(0.5f).Build("soft_click");
}

AudioClipPtr Chime() {
  auto s = Score::OneShot();
  s.Pattern(0, "E6:0.5 B6:1.5", 160, presets::Bell());
  // Normalizing comes after the echo, so the peak of 0.6 holds for the notes and their echoes
  // together.
  return s.Echo(0.12f, 0.3f, 0.2f).Normalize(0.6f).Build("chime");
}

AudioClipPtr LowBuzz() {
  auto s = Score::OneShot();
  // Attack and decay take 55 ms, so most of the 0.35 s stays at the sustain level while the pitch
  // wavers 9 times a second.
  s.Note(0, "A1", 0.35f,
         {.wave = Wave::Saw,
          .envelope = {0.005f, 0.05f, 0.8f, 0.08f},
          .volume = 0.5f,
          .detuneCents = 12,
          .vibratoHz = 9,
          .vibratoSemitones = 0.25f,
          .lowPassHz = 500});
  return s.Normalize(0.6f).Build("low_buzz");
}

}  // namespace engine::synth
