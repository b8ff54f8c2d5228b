// Synth: clips made in code, so the game ships no sound files. Describe how a note sounds with an
// Instrument (waveform, partials, ADSR envelope, slide, vibrato, low-pass), write notes, chords and
// note patterns into a Score at times in seconds, shape the whole with filters and echo, Build.
//
//   auto s = synth::Score::OneShot();
//   s.Pattern(0, "C5:0.5 E5:0.5 G5:0.5 C6:1.5", 140, synth::presets::Bell());
//   AudioClipPtr fanfare = s.Echo(0.15f, 0.3f, 0.25f).Normalize(0.8f).Build("fanfare");
//
// Everything is deterministic: noise comes from a fixed seed, so a clip is the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kDefaultRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level (0..1) held for the rest of the note.
// The release rings on after the note's length.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};

// One oscillator of an instrument: frequency ratio to the note and level; `fade` > 0 adds its own
// exponential fall (seconds to about a third), so the high partials of a bell die first.
struct Partial {
  float ratio = 1;
  float level = 1;
  float fade = 0;
};

// How a note sounds. An aggregate: set what differs with designated initialisers in this order,
// e.g. Instrument{.wave = Wave::Square, .volume = 0.3f}.
struct Instrument {
  Wave wave = Wave::Sine;
  Envelope envelope;
  float volume = 0.5f;
  std::vector<Partial> partials{Partial{}};
  float detuneCents = 0;       // > 0: a second set of oscillators this much sharp (chorus)
  float slideSemitones = 0;    // pitch glide over the note's length (negative falls)
  float vibratoHz = 0;
  float vibratoSemitones = 0;
  float lowPassHz = 0;         // one-pole low-pass on each note; 0: off
  float duty = 0.5f;           // high share of a square wave's cycle
};

float MidiToFrequency(float midi);
// "A4" is 440 Hz; "C#5", "Eb3" (sharps '#', flats 'b'); or a MIDI number such as "69".
// Throws std::invalid_argument for anything else.
float NoteFrequency(std::string_view note);
// Seconds that `beats` take at `bpm`.
inline float Beats(float beats, float bpm) { return beats * 60.0f / bpm; }

class Score {
 public:
  // Grows to fit every note, its release and any echo.
  static Score OneShot(int sampleRate = kDefaultRate, int channels = 1);
  // Fixed length; sound running past the end wraps to the start (filters and echo too), so the clip
  // repeats without a seam.
  static Score Loop(float seconds, int sampleRate = kDefaultRate, int channels = 2);

  // One note from `at` seconds, held `seconds`. velocity scales the instrument's volume; pan -1..1
  // (stereo scores only).
  Score& Note(float at, float frequency, float seconds, const Instrument& ins, float velocity = 1, float pan = 0);
  Score& Note(float at, std::string_view note, float seconds, const Instrument& ins, float velocity = 1,
              float pan = 0);
  // Notes sounding together, separated by spaces or '+': "C4 E4 G4".
  Score& Chord(float at, std::string_view notes, float seconds, const Instrument& ins, float velocity = 1,
               float pan = 0);
  // A phrase of tokens separated by spaces: a note ("C4", "F#3", "62"), a chord ("C4+E4+G4") or a
  // rest ("-"), each optionally followed by ":beats" (default 1, e.g. "G4:0.5"). Returns the time
  // at which the phrase ends, for the next one to follow.
  float Pattern(float at, std::string_view pattern, float bpm, const Instrument& ins, float velocity = 1,
                float pan = 0);

  Score& LowPass(float hz);
  Score& HighPass(float hz);
  // Repeats the sound every `delay` seconds, each repeat `feedback` (< 1) times the one before,
  // the first mixed in at `mix`.
  Score& Echo(float delay, float feedback, float mix);
  Score& Gain(float factor);
  // Scales so the loudest sample is `peak` (a silent score stays silent).
  Score& Normalize(float peak = 0.9f);
  // Fades the last `seconds` out to silence.
  Score& FadeOut(float seconds);

  int sampleRate() const { return _rate; }
  int channels() const { return _channels; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(_rate); }
  float Peak() const;
  AudioClipPtr Build(std::string name) const;

 private:
  Score(int sampleRate, int channels, bool loop, float seconds);
  size_t frames() const { return _data.size() / static_cast<size_t>(_channels); }
  // Adds to sample `frame` of channel `ch`: wraps in a loop; a one-shot must have reserved it.
  void Add(long frame, int ch, float value);
  void Reserve(long frames);
  void OnePole(float hz, bool high);
  float NextNoise();

  std::vector<float> _data;  // interleaved
  int _rate;
  int _channels;
  bool _loop;
  uint32_t _noise = 0x2545F491u;
};

// Ready-made instruments to start from.
namespace presets {
Instrument Pluck();   // short, bright, decays at once
Instrument Bell();    // inharmonic partials, long ring
Instrument Pad();     // slow, soft, detuned saws under a low-pass
Instrument Bass();    // round low notes
Instrument Lead();    // soft square with a little vibrato
Instrument Kick();    // a falling thump (play at about C2)
Instrument Hat();     // a short tick of noise
}  // namespace presets

// Small example sounds built with the above.
AudioClipPtr SoftClick();
AudioClipPtr Chime();
AudioClipPtr LowBuzz();

}  // namespace engine::synth
