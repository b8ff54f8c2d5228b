// Application-wide constants. Values that differ per build (keys, addresses) come from the
// generated build settings, so shipped builds are configured in CMake, not in code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "build_settings.h"

enum class GameOrientation : int { Horizontal = 0, Vertical = 1 };

struct ApplicationConst {
  ApplicationConst() = delete;

  static constexpr bool SupportMultiLanguage = false;
  static inline const std::string ClientId = build_settings::kTapTapClientId;
  // Secret: never logged or shown.
  static inline const std::string ClientToken = build_settings::kTapTapClientToken;
  static inline const std::string DomainName = build_settings::kTapTapServer;
  static inline const std::string HykbClientId = build_settings::kHykbClientId;
  static constexpr int GameOrientation = static_cast<int>(::GameOrientation::Vertical);
  static inline const std::string AppName = build_settings::kAppDisplayName;

  // Framework table names; only AdData is read (it is never copied on first launch).
  static inline const std::string LevelUpRandom = "Auto_LevelUp";
  static inline const std::string Achievement = "Achieve_task";
  static inline const std::string RankScore = "Rank_Score";
  static inline const std::string CharacterIcon = "Cards_Data";
  static inline const std::string MultiData = "Loc_Common";
  static inline const std::string ConstantsValues = "Constants_Values";
  static inline const std::string AdData = "ad_data";
  static inline const std::string AdDataAb = "ad_data";
  static inline const std::string AbPackageName = "gamedata";
  static inline const std::string AbPackageNameUpper = "GameData";
  // Secret: never logged or shown.
  static inline const std::string SavePassword = build_settings::kSavePassword;
  static inline const std::string SaveFileName = "rundata.kelvane";
  static inline const std::string SaveAchievementName = "playerdata.kelvane";
  static inline const std::string SaveDataKey = "playerdata";
  static inline const std::string SaveAchiDataKey = "achidata";
  static inline const std::string UserAgreement = "UserAgreement";
  static constexpr float DefaultSoundVolume = 1.0f;
  static constexpr bool Release = true;
  static inline const std::vector<std::string> IgnoreUpdateFile = {AdData};

  // One-byte key of the bundle scrambling (FileTool::Encypt); a secret, never logged.
  static constexpr std::uint8_t Encry_Key = build_settings::kBundleXorKey;

  static std::string LocalSavePath();
  static std::string LocalAchievementPath();
  static std::string DownAssetManifestPath();
  static std::string AppVersion();
  static std::string StreamingAssetManifestPath();
  static std::string LocalManifestPath();
  static std::string LocalABRootPath();
  // Defined with the bundle loaders (bundles/), which know whether a hot update succeeded.
  static std::string LocalDataPath();
  // Base address of the hot-update server (nothing is ever downloaded from it).
  static std::string ResServerUrl();
  static std::string OnlineManifestPath();
  static std::string GameResExportPath();
};
