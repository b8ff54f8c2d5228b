// Process-wide flags through which the start-up steps, its pages and a few screens signal one
// another, and the interface-language enumeration. All false (or None) at start; none persisted.
// Kept in the lowest game target because pages, storage and the start-up all read them.
#pragma once

#include "engine/core/globals.h"

enum class LanguageType : int { None = 0, SC = 1, CT = 2, EN = 3, JP = 4 };

struct GameState {
  static inline ::LanguageType LanguageType = ::LanguageType::None;
  static inline bool PlayLogoEnd = false;
  static inline bool IsShowAd = false;
  static inline bool HotUpdateSuccess = false;
  static inline bool GameSetting = false;
  static inline bool IsGaming = false;
  static inline bool IsConnectNet = false;

  static inline const bool _joinsReset = engine::Globals::OnReset([] {
    LanguageType = ::LanguageType::None;
    PlayLogoEnd = IsShowAd = HotUpdateSuccess = GameSetting = IsGaming = IsConnectNet = false;
  });
};
