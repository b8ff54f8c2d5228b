// AudioType: the kinds of sound the audio manager mixes. A member's name is also the name of its
// mixer group (and volume parameter) and of the key its volume is stored under.
// UISfxType, the interface sounds, lives with the page framework (ui/UIAudioHooks.h) that raises them.
#pragma once

#include <array>
#include <string>

#include "ui/UIAudioHooks.h"

enum class AudioType : int { Main = 0, Music = 1, UISFX = 2, D3SFX = 3 };

inline constexpr std::array<AudioType, 4> kAudioTypes = {AudioType::Main, AudioType::Music, AudioType::UISFX,
                                                         AudioType::D3SFX};

// "Main", "Music", "UISFX" or "D3SFX"; empty for a value outside the enumeration.
std::string AudioTypeName(AudioType type);
