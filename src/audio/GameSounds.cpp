/*
 * Synthesises the game's effects and music in code. An effect maker places a few notes on a Score,
 * shapes the mix and builds a clip; a music maker lays out bars in beats on a LoopComposer, which
 * renders them into a loop. The public functions at the end pass their maker to Once, so the first
 * call pays for the synthesis and later calls share the clip. The shared instruments are constants
 * of this file, so a sound must not be requested while another file's static objects are being
 * initialised.
 */
#include "audio/GameSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"

namespace GameSounds {

namespace {

using engine::AudioClipPtr;
using namespace engine::synth;

// Effects keep the full rate for their brightness; the music is soft enough for half of it.
constexpr int kMusicRate = 22050;

// A plain tone. Instruments always name their partials: left to the synth's default inside
// inlined code, the default list draws a false "may be used uninitialized" from GCC 12.
const std::vector<Partial> kFundamental{{1, 1, 0}};

// Each sound is made on its first call and shared afterwards, held as 16-bit samples (half the
// memory of floats; the effects are normalised well inside full scale, so nothing clips).
template <AudioClipPtr (*Make)()>
AudioClipPtr Once() {
  // Each maker gives its own instance of this template and so its own static clip. The language
  // runs the initialiser once even when first calls overlap, and the clip is held until the
  // program ends.
  static const AudioClipPtr clip = engine::AudioClip::AsPcm16(Make());
  return clip;
}

// --- instruments ---

Instrument Tick(float volume, float slide) {
  // With a sustain level of 0 the tick dies away by itself, however long the note is held. The
  // second partial is no whole multiple of the first (880 Hz gets one at 2024 Hz), which makes it
  // a knock more than a pitch.
  return {.wave = Wave::Sine,
          .envelope = {0.0008f, 0.03f, 0.0f, 0.01f},
          .volume = volume,
          .partials = {{1, 1, 0}, {2.3f, 0.25f, 0}},
          .slideSemitones = slide};
}

// A struck glassy tone: a triangle with overtones that die before the fundamental.
Instrument Glass(float ring, float volume) {
  // The overtones' decay times scale with `ring`: for 0.7 s they are 0.28, 0.14 and 0.07 s, so the
  // tone loses its brightness first and its pitch last.
  return {.wave = Wave::Triangle,
          .envelope = {0.002f, ring, 0.0f, ring * 0.8f},
          .volume = volume,
          .partials = {{1, 1, 0}, {2, 0.45f, ring * 0.4f}, {3, 0.2f, ring * 0.2f}, {4.2f, 0.1f, ring * 0.1f}}};
}

// Holds at 0.75 of its level after the decay, so unlike Tick and Glass the length given to a note
// decides how long it sounds.
Instrument Brass() {
  return {.wave = Wave::Saw,
          .envelope = {0.03f, 0.2f, 0.75f, 0.25f},
          .volume = 0.3f,
          .partials = kFundamental,
          .detuneCents = 6,
          .lowPassHz = 2400};
}

Instrument SoftLead(float slide = 0) {
  return {.wave = Wave::Triangle,
          .envelope = {0.03f, 0.3f, 0.7f, 0.45f},
          .volume = 0.4f,
          .partials = kFundamental,
          .slideSemitones = slide,
          .vibratoHz = 5,
          .vibratoSemitones = 0.12f,
          .lowPassHz = 2500};
}

// The release follows the decay at 0.4 of its length, so a burst keeps its shape when it is made
// longer or shorter.
Instrument NoiseBurst(float attack, float decay, float lowPass, float volume) {
  return {.wave = Wave::Noise,
          .envelope = {attack, decay, 0.0f, decay * 0.4f},
          .volume = volume,
          .partials = kFundamental,
          .lowPassHz = lowPass};
}

// --- effects ---

AudioClipPtr MakeBackClick() {
  // Two ticks, the second a fifth lower (587 Hz is two thirds of 880), each also sliding down five
  // semitones: the falling pair reads as going back.
  auto s = Score::OneShot();
  s.Note(0, 880, 0.004f, Tick(0.6f, -5));
  s.Note(0.07f, 587, 0.004f, Tick(0.5f, -5));
  return s.Normalize(0.5f).Build("back_click");
}

AudioClipPtr MakeCardDraw() {
  auto s = Score::OneShot();
  // Noise has no pitch, so its frequency is given as 0.
  s.Note(0, 0.0f, 0.02f, NoiseBurst(0.012f, 0.07f, 3500, 0.5f));
  s.Note(0.05f, 1400, 0.003f, Tick(0.35f, -3));
  // The filter comes before Normalize, so the peak is set on what is left after the lows are cut.
  return s.HighPass(500).Normalize(0.5f).Build("card_draw");
}

AudioClipPtr MakeUseConfirm() {
  auto s = Score::OneShot();
  const Instrument pop{.wave = Wave::Triangle,
                       .envelope = {0.002f, 0.12f, 0.0f, 0.06f},
                       .volume = 0.5f,
                       .partials = {{1, 1, 0}, {2, 0.3f, 0.05f}}};
  s.Note(0, "G5", 0.05f, pop);
  s.Note(0.07f, "C6", 0.12f, pop);
  return s.Normalize(0.55f).Build("use_confirm");
}

AudioClipPtr MakeErrorBuzz() {
  auto s = Score::OneShot();
  const Instrument buzz{.wave = Wave::Square,
                        .envelope = {0.004f, 0.03f, 0.85f, 0.04f},
                        .volume = 0.4f,
                        .partials = kFundamental,
                        .detuneCents = 18,
                        .lowPassHz = 900};
  // The first buzz is held 0.11 s and released in 0.04 s, so it is over just before the second
  // starts at 0.16 s. Starting the second earlier would run the two into one.
  s.Note(0, "A2", 0.11f, buzz);
  s.Note(0.16f, "A2", 0.16f, buzz);
  return s.Normalize(0.55f).Build("error_buzz");
}

AudioClipPtr MakeRareCard() {
  auto s = Score::OneShot();
  // At 200 bpm a quarter of a beat is 0.075 s, so the long C7 starts at 0.225 s and the brass
  // chord, placed at 0.22 s, lands with it. A new tempo means moving the chord and the glints
  // below.
  s.Pattern(0, "C6:0.25 E6:0.25 G6:0.25 C7:2", 200, Glass(0.7f, 0.35f));
  s.Chord(0.22f, "C5 E5 G5", 0.5f, Brass(), 0.45f);
  for (auto [at, note] : {std::pair{0.35f, "E7"}, {0.45f, "G7"}, {0.58f, "C8"}, {0.7f, "G7"}})
    s.Note(at, note, 0.02f, Glass(0.25f, 0.12f));
  // Echo adds to the mix, so Normalize has to follow it to set the final peak.
  return s.Echo(0.11f, 0.35f, 0.3f).Normalize(0.75f).Build("rare_card");
}

AudioClipPtr MakeAchievement() {
  auto s = Score::OneShot();
  const Instrument bell{.wave = Wave::Triangle,
                        .envelope = {0.002f, 1.2f, 0.0f, 0.6f},
                        .volume = 0.35f,
                        .partials = {{1, 1, 0}, {2, 0.35f, 0.3f}, {3, 0.1f, 0.15f}}};
  // The steps are 0.17 s apart while the bell takes 0.6 s to release, so the three notes overlap
  // into a G major chord.
  s.Pattern(0, "G5:0.5 B5:0.5 D6:2", 180, bell);
  return s.Echo(0.14f, 0.3f, 0.25f).Normalize(0.65f).Build("achievement");
}

AudioClipPtr MakeVictory() {
  constexpr float kBpm = 140;
  auto s = Score::OneShot();
  // The three pick-up notes add up to exactly one beat (0.333 + 0.333 + 0.334), which puts C5 on
  // beat 1 and, after 1.5 + 0.5 beats, G5 on beat 3. The chords and kicks below are placed on
  // those two beats.
  s.Pattern(0, "G4:0.333 G4:0.333 G4:0.334 C5:1.5 E5:0.5 G5:2.5", kBpm, Brass());
  s.Chord(Beats(1, kBpm), "C4 E4 G4", Beats(1.5f, kBpm), Brass(), 0.55f);
  s.Chord(Beats(3, kBpm), "C4 E4 G4 C5", Beats(2.5f, kBpm), Brass(), 0.6f);
  s.Note(Beats(1, kBpm), "G2", 0.2f, presets::Kick(), 0.7f);
  s.Note(Beats(3, kBpm), "C2", 0.3f, presets::Kick(), 0.8f);
  return s.Echo(0.12f, 0.25f, 0.18f).Normalize(0.8f).Build("victory");
}

AudioClipPtr MakeDefeat() {
  constexpr float kBpm = 100;
  auto s = Score::OneShot();
  // Pattern returns the time in seconds at which its line ends: four notes of 0.75 beats at 100
  // bpm make 1.8 s. The last note and its chord start there, so they follow a change of tempo or
  // line.
  const float last = s.Pattern(0, "E4:0.75 D4:0.75 C4:0.75 B3:0.75", kBpm, SoftLead());
  s.Note(last, "A3", 1.6f, SoftLead(-1));
  s.Chord(last, "A2 E3 C4", 1.6f, presets::Pad(), 0.8f);
  return s.Normalize(0.7f).Build("defeat");
}

AudioClipPtr MakeStorm() {
  auto s = Score::OneShot();
  s.Note(0, 0.0f, 0.01f, NoiseBurst(0.001f, 0.12f, 0, 0.5f));
  // The volume above 1 makes up for the low-pass at 220 Hz, which removes most of the noise;
  // Normalize sets the final level.
  s.Note(0.02f, 0.0f, 0.1f,
         {.wave = Wave::Noise,
          .envelope = {0.05f, 1.4f, 0.0f, 0.6f},
          .volume = 1.4f,
          .partials = kFundamental,
          .lowPassHz = 220});
  // D2 and Eb2 are a semitone apart, about 73 and 78 Hz, so they beat against each other some four
  // times a second and give the rumble its growl.
  s.Chord(0.05f, "D2 Eb2", 0.6f,
          {.wave = Wave::Saw,
           .envelope = {0.02f, 0.8f, 0.0f, 0.4f},
           .volume = 0.3f,
           .partials = kFundamental,
           .lowPassHz = 300});
  return s.Normalize(0.8f).Build("storm");
}

AudioClipPtr MakeDisease() {
  auto s = Score::OneShot();
  const Instrument queasy{.wave = Wave::Triangle,
                          .envelope = {0.05f, 0.3f, 0.7f, 0.35f},
                          .volume = 0.35f,
                          .partials = kFundamental,
                          .slideSemitones = -2,
                          .vibratoHz = 6.5f,
                          .vibratoSemitones = 0.6f,
                          .lowPassHz = 1800};
  // A "+" joins notes that sound together. Both pairs are a semitone apart, and the slide and wide
  // vibrato of `queasy` bend them further out of tune.
  s.Pattern(0, "E4+F4:1.3 B3+C4:1.3", 90, queasy);
  return s.Normalize(0.6f).Build("disease");
}

AudioClipPtr MakeFamine() {
  auto s = Score::OneShot();
  const Instrument hollow{.wave = Wave::Square,
                          .envelope = {0.02f, 0.3f, 0.6f, 0.3f},
                          .volume = 0.3f,
                          .partials = kFundamental,
                          .lowPassHz = 700};
  s.Pattern(0, "G3:0.75 Eb3:0.75 C3:2", 80, hollow);
  // A drone under the falling line, on the note an octave below the line's last. It starts to
  // release at 1.9 s, while that last note, begun at 1.125 s, is still held.
  s.Note(0.1f, "C2", 1.8f,
         {.wave = Wave::Saw,
          .envelope = {0.3f, 0.5f, 0.6f, 0.6f},
          .volume = 0.35f,
          .partials = kFundamental,
          .detuneCents = 15,
          .lowPassHz = 200});
  return s.Normalize(0.6f).Build("famine");
}

AudioClipPtr MakeSweepBack() {
  auto s = Score::OneShot();
  s.Note(0, 0.0f, 0.05f, NoiseBurst(0.03f, 0.2f, 1800, 0.4f));
  // Slides down an octave, from 900 to 450 Hz, over the noise; the tick at 0.22 s closes the sweep
  // just after its 0.2 s are up.
  s.Note(0, 900, 0.2f,
         {.wave = Wave::Sine,
          .envelope = {0.005f, 0.2f, 0.0f, 0.05f},
          .volume = 0.3f,
          .partials = kFundamental,
          .slideSemitones = -12});
  s.Note(0.22f, 700, 0.004f, Tick(0.5f, -5));
  return s.Normalize(0.5f).Build("sweep_back");
}

AudioClipPtr MakeCrumble() {
  auto s = Score::OneShot();
  s.Note(0, "E2", 0.15f, presets::Kick(), 0.7f);
  s.Note(0, 0.0f, 0.02f, NoiseBurst(0.002f, 0.25f, 1500, 0.4f));
  // Uneven gaps of 0.04 and 0.05 s keep the three bits of debris from sounding like a steady beat.
  for (float at : {0.05f, 0.09f, 0.14f}) s.Note(at, 0.0f, 0.005f, NoiseBurst(0.001f, 0.03f, 3000, 0.25f));
  return s.Normalize(0.6f).Build("crumble");
}

AudioClipPtr MakeMergePop() {
  auto s = Score::OneShot();
  const Instrument blip{.wave = Wave::Sine,
                        .envelope = {0.002f, 0.08f, 0.0f, 0.04f},
                        .volume = 0.45f,
                        .partials = kFundamental,
                        .slideSemitones = 4};
  // The first blip is held 0.06 s and the second comes at 0.07 s, a fifth higher; both slide
  // upwards, so the pair reads as a rise.
  s.Note(0, "C5", 0.06f, blip);
  s.Note(0.07f, "G5", 0.08f, blip);
  return s.Normalize(0.55f).Build("merge_pop");
}

AudioClipPtr MakeSparkle() {
  auto s = Score::OneShot();
  // Half a beat at 240 bpm is 0.125 s, shorter than the 0.28 s release of this Glass, so each note
  // rings into the next.
  s.Pattern(0, "E6:0.5 A6:0.5 E7:1", 240, Glass(0.35f, 0.3f));
  return s.Echo(0.09f, 0.3f, 0.3f).Normalize(0.55f).Build("sparkle");
}

// --- music ---

// Assembles a seamless mono loop note by note. Each distinct note (instrument, pitch, length) is
// synthesised once and copied wherever it sounds, which keeps a piece of 20 seconds cheap to make;
// sound running past the end wraps to the start. Notes are only noted down until Build, which
// renders them one distinct note at a time: a single note's samples are held at once, not a memo
// of every note of the piece.
class LoopComposer {
 public:
  // The length is fixed here: 36 beats at 120 bpm are 18 s, or 396900 samples. It must not be
  // zero, since Note takes positions modulo this size.
  LoopComposer(float bpm, float beats)
      : _bpm(bpm), _data(static_cast<size_t>(std::lround(Beats(beats, bpm) * kMusicRate)), 0.0f) {}

  // The instrument is remembered by address, so it has to stay alive until Build; a temporary
  // would leave a dangling pointer. Two equal instruments at different addresses are rendered
  // separately.
  void Note(float beat, int midi, float beats, const Instrument& ins, float velocity = 1) {
    const float seconds = Beats(beats, _bpm);
    // Lengths are compared in whole milliseconds, so small float differences do not split one note
    // into two. Velocity is left out of the key because it is applied when the copy is mixed in.
    Sound& sound = _notes[std::make_tuple(&ins, midi, std::lround(seconds * 1000))];
    sound.seconds = seconds;
    // A start at or past the end wraps round: in a piece of 36 beats, beat 36 is beat 0.
    sound.at.push_back({static_cast<size_t>(std::lround(Beats(beat, _bpm) * kMusicRate)) % _data.size(), velocity});
  }
  template <size_t N>
  void Chord(float beat, const std::array<int, N>& midis, float beats, const Instrument& ins, float velocity = 1,
             int transpose = 0) {
    for (int m : midis) Note(beat, m + transpose, beats, ins, velocity);
  }
  // A line of (MIDI note, beats) from `beat` on; a note of 0 is a rest.
  void Line(float beat, std::initializer_list<std::pair<int, float>> notes, const Instrument& ins, float velocity = 1) {
    for (auto [midi, beats] : notes) {
      if (midi > 0) Note(beat, midi, beats, ins, velocity);
      // The beat moves on for a rest as well, which keeps the notes after it in place.
      beat += beats;
    }
  }

  // Call it once, when all notes are in: it empties both the note list and the buffer, and Note
  // cannot work on an empty buffer.
  AudioClipPtr Build(std::string name, float peak) {
    const size_t n = _data.size();
    for (const auto& [key, sound] : _notes) {
      const auto& [ins, midi, ms] = key;
      // Rendered at the loop's rate in one channel, so samples can be added one to one. It is not
      // normalised here, because that would undo the balance set by the instruments' volumes.
      const AudioClipPtr note =
          Score::OneShot(kMusicRate, 1).Note(0, MidiToFrequency(static_cast<float>(midi)), sound.seconds, *ins).Build("");
      for (const Placement& p : sound.at) {
        size_t at = p.sample;
        for (float v : note->data()) {
          _data[at] += v * p.velocity;
          // Carries a note's tail over the join. A pad in the last bar that is held to the end has
          // its 1.2 s release mixed into the first 1.2 s, so the loop repeats without a gap or a
          // cut.
          if (++at == n) at = 0;
        }
      }
    }
    _notes.clear();
    // The peak is measured after all notes and tails are mixed, since the sum may go well past 1.
    // With a loudest sample of 1.5 and a peak of 0.6, everything is scaled by 0.4 and then turned
    // into 16-bit steps; a silent piece gets a scale of 0 instead of a division by zero.
    float loudest = 0;
    for (float v : _data) loudest = std::max(loudest, std::fabs(v));
    // Kept as 16-bit samples: a piece of 20 seconds in 0.9 MB rather than 1.8.
    const float scale = loudest > 0 ? peak / loudest / engine::AudioClip::kPcm16Unit : 0;
    std::vector<std::int16_t> pcm(_data.size());
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(std::lround(_data[i] * scale));
    _data = {};
    return std::make_shared<const engine::AudioClip>(std::move(name), std::move(pcm), 1, kMusicRate);
  }

 private:
  struct Placement {
    // Where the copy starts, as an index into the loop, already wrapped.
    size_t sample;
    float velocity;
  };
  struct Sound {
    float seconds = 0;
    std::vector<Placement> at;
  };

  float _bpm;
  // One pass of the loop as floats, free to exceed full scale until Build scales it.
  std::vector<float> _data;
  // One entry for each distinct note, listing the places where it sounds.
  std::map<std::tuple<const Instrument*, int, long>, Sound> _notes;
};

// A bar of a piece: its bass root and the chord the pad holds (MIDI notes).
struct Bar {
  // For example 38 with {50, 53, 57} is D2 under D3, F3 and A3, a D minor bar.
  int root;
  std::array<int, 3> chord;
};

// These instruments are named constants because LoopComposer keeps their addresses. They have to
// stay below kFundamental, which they read while being initialised.
const Instrument kPad{.wave = Wave::Saw,
                      .envelope = {0.4f, 0.6f, 0.7f, 1.2f},
                      .volume = 0.16f,
                      .partials = kFundamental,
                      .detuneCents = 8,
                      .lowPassHz = 800};
const Instrument kBass{.wave = Wave::Triangle,
                       .envelope = {0.005f, 0.3f, 0.6f, 0.2f},
                       .volume = 0.28f,
                       .partials = kFundamental,
                       .lowPassHz = 600};
const Instrument kPluck = presets::Pluck();
const Instrument kOcarina{.wave = Wave::Triangle,
                          .envelope = {0.04f, 0.2f, 0.75f, 0.25f},
                          .volume = 0.3f,
                          .partials = kFundamental,
                          .vibratoHz = 5,
                          .vibratoSemitones = 0.1f,
                          .lowPassHz = 3000};
const Instrument kMusicBox{.wave = Wave::Triangle,
                           .envelope = {0.002f, 0.9f, 0.0f, 0.5f},
                           .volume = 0.25f,
                           .partials = {{1, 1, 0}, {2, 0.4f, 0.15f}, {4, 0.12f, 0.05f}}};
// The swell of the sea: slow breaths of dark noise.
const Instrument kSea{.wave = Wave::Noise,
                      .envelope = {2.0f, 0.5f, 0.8f, 2.5f},
                      .volume = 0.35f,
                      .partials = kFundamental,
                      .lowPassHz = 450};

AudioClipPtr MakeVoyageMusic() {
  // 3/4 at 120 bpm, 12 bars: 18 s. Bass on the first beat, the chord plucked on the other two.
  constexpr std::array<Bar, 12> kBars = {{{38, {50, 53, 57}},
                                          {38, {50, 53, 57}},
                                          {36, {48, 52, 55}},
                                          {36, {48, 52, 55}},
                                          {34, {46, 50, 53}},
                                          {41, {48, 53, 57}},
                                          {43, {50, 55, 58}},
                                          {45, {49, 52, 57}},
                                          {38, {50, 53, 57}},
                                          {36, {48, 52, 55}},
                                          {43, {50, 55, 58}},
                                          {45, {49, 52, 57}}}};
  // 12 bars of 3 beats. The length must change together with kBars, or bars past the end would
  // wrap onto the first ones.
  LoopComposer m(120, 36);
  for (size_t b = 0; b < kBars.size(); ++b) {
    const float beat = 3.0f * static_cast<float>(b);
    m.Note(beat, kBars[b].root, 2, kBass);
    // The root moves up a fifth (7 semitones) for the third beat, at a lower velocity, so the
    // first beat stays the strongest.
    m.Note(beat + 2, kBars[b].root + 7, 1, kBass, 0.6f);
    m.Chord(beat, kBars[b].chord, 3, kPad, 0.8f);
    // Transposed up an octave so the plucks stand clear of the pad, which holds the same chord.
    m.Chord(beat + 1, kBars[b].chord, 0.5f, kPluck, 0.5f, 12);
    m.Chord(beat + 2, kBars[b].chord, 0.5f, kPluck, 0.4f, 12);
  }
  // The lengths add up to the full 36 beats, ending on a rest before the tune comes round again.
  // The tune follows the chords: the 73 at beat 21 is the C sharp of that bar's A major, so a
  // changed bar needs its notes checked.
  m.Line(0, {{74, 2},    {69, 1},    {77, 1.5f}, {76, 0.5f}, {74, 1}, {76, 2}, {72, 1}, {67, 3}, {74, 2}, {77, 1},
             {72, 1.5f}, {69, 0.5f}, {65, 1},    {67, 1},    {70, 1}, {74, 1}, {73, 2}, {76, 1}, {77, 2}, {76, 1},
             {76, 1},    {74, 1},    {72, 1},    {70, 1},    {69, 1}, {67, 1}, {69, 2}, {0, 1}},
         kOcarina);
  // The pitch means nothing for noise, but the same one each time lets the three swells share one
  // rendering. Each lasts 3 s plus a 2.5 s release and they start 6 s apart, so the sea falls
  // quiet in between.
  for (float beat : {0.0f, 12.0f, 24.0f}) m.Note(beat, 60, 6, kSea);
  return m.Build("voyage_music", 0.6f);
}

AudioClipPtr MakeTalentMusic() {
  // 4/4 at 92 bpm, 8 bars: about 20.9 s. A music box turning over a soft pad.
  constexpr std::array<Bar, 8> kBars = {{{36, {55, 60, 64}},
                                         {45, {57, 60, 64}},
                                         {41, {57, 60, 65}},
                                         {43, {55, 59, 62}},
                                         {36, {55, 60, 64}},
                                         {40, {55, 59, 64}},
                                         {41, {57, 60, 65}},
                                         {43, {55, 59, 62}}}};
  // Orders of indices into `tones`, eight half beats to a bar. Turn A starts from the lowest tone
  // and turn B from the highest, and they alternate by bar.
  constexpr std::array<int, 8> kTurnA = {0, 1, 2, 1, 3, 2, 1, 2};
  constexpr std::array<int, 8> kTurnB = {3, 2, 1, 2, 0, 1, 2, 3};
  LoopComposer m(92, 32);
  for (size_t b = 0; b < kBars.size(); ++b) {
    const float beat = 4.0f * static_cast<float>(b);
    const Bar& bar = kBars[b];
    m.Note(beat, bar.root, 2, kBass);
    m.Note(beat + 2, bar.root + 7, 2, kBass, 0.7f);
    m.Chord(beat, bar.chord, 4, kPad, 0.6f);
    // The chord an octave up, with its lowest note once more on top: the first bar gives 67, 72,
    // 76 and 79. The turns use indices 0 to 3, so four tones are needed.
    const std::array<int, 4> tones = {bar.chord[0] + 12, bar.chord[1] + 12, bar.chord[2] + 12, bar.chord[0] + 24};
    const auto& turn = b % 2 == 0 ? kTurnA : kTurnB;
    for (size_t i = 0; i < turn.size(); ++i)
      m.Note(beat + 0.5f * static_cast<float>(i), tones[turn[i]], 0.5f, kMusicBox, i % 2 == 0 ? 0.9f : 0.6f);
  }
  // Enters halfway, at beat 16, and its lengths fill the remaining 16 beats.
  m.Line(16, {{76, 2}, {74, 2}, {71, 2}, {67, 2}, {69, 2}, {72, 2}, {71, 4}}, kOcarina, 0.8f);
  return m.Build("talent_music", 0.6f);
}

AudioClipPtr MakeHomeMusic() {
  // 4/4 at 76 bpm, 8 bars: about 25.3 s. Slow chords, a plucked walk and a few bell notes.
  constexpr std::array<Bar, 8> kBars = {{{41, {53, 57, 60}},
                                         {45, {52, 57, 60}},
                                         {34, {53, 58, 62}},
                                         {36, {52, 55, 60}},
                                         {38, {53, 57, 62}},
                                         {34, {53, 58, 62}},
                                         {43, {55, 58, 62}},
                                         {36, {52, 55, 60}}}};
  // Indices into the bar's chord, one per beat: the first bar, played an octave up, walks 65, 69,
  // 72, 69.
  constexpr std::array<int, 4> kWalk = {0, 1, 2, 1};
  LoopComposer m(76, 32);
  for (size_t b = 0; b < kBars.size(); ++b) {
    const float beat = 4.0f * static_cast<float>(b);
    const Bar& bar = kBars[b];
    m.Note(beat, bar.root, 3, kBass);
    m.Note(beat + 3, bar.root + 12, 1, kBass, 0.5f);
    m.Chord(beat, bar.chord, 4, kPad, 0.7f);
    for (size_t i = 0; i < kWalk.size(); ++i)
      m.Note(beat + static_cast<float>(i), bar.chord[kWalk[i]] + 12, 1, kPluck, 0.45f);
  }
  // The lengths add up to the piece's 32 beats. The velocity of 1.8 lifts the quiet music box
  // above the pad; Build scales the whole mix afterwards, so it cannot clip.
  m.Line(0,
         {{69, 2},
          {72, 2},
          {76, 3},
          {72, 1},
          {74, 2},
          {77, 2},
          {76, 4},
          {77, 2},
          {74, 2},
          {74, 2},
          {70, 2},
          {67, 2},
          {70, 2},
          {72, 2},
          {67, 2}},
         kMusicBox, 1.8f);
  for (float beat : {0.0f, 16.0f}) m.Note(beat, 60, 8, kSea, 0.8f);
  return m.Build("home_music", 0.6f);
}

}  // namespace

// The qualified name is needed: a bare SoftClick here would mean this function itself.
AudioClipPtr SoftClick() { return Once<engine::synth::SoftClick>(); }
AudioClipPtr BackClick() { return Once<MakeBackClick>(); }
AudioClipPtr CardDraw() { return Once<MakeCardDraw>(); }
AudioClipPtr UseConfirm() { return Once<MakeUseConfirm>(); }
AudioClipPtr ErrorBuzz() { return Once<MakeErrorBuzz>(); }
AudioClipPtr RareCard() { return Once<MakeRareCard>(); }
AudioClipPtr Achievement() { return Once<MakeAchievement>(); }
AudioClipPtr Victory() { return Once<MakeVictory>(); }
AudioClipPtr Defeat() { return Once<MakeDefeat>(); }
AudioClipPtr Storm() { return Once<MakeStorm>(); }
AudioClipPtr Disease() { return Once<MakeDisease>(); }
AudioClipPtr Famine() { return Once<MakeFamine>(); }
AudioClipPtr SweepBack() { return Once<MakeSweepBack>(); }
AudioClipPtr Crumble() { return Once<MakeCrumble>(); }
AudioClipPtr MergePop() { return Once<MakeMergePop>(); }
AudioClipPtr Sparkle() { return Once<MakeSparkle>(); }
// The first call renders the whole piece before it returns, far more work than an effect, so it is
// best made where a pause does not show.
AudioClipPtr VoyageMusic() { return Once<MakeVoyageMusic>(); }
AudioClipPtr TalentMusic() { return Once<MakeTalentMusic>(); }
AudioClipPtr HomeMusic() { return Once<MakeHomeMusic>(); }

}  // namespace GameSounds
