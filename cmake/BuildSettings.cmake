# Build settings: values the shipped build is configured with. They are generated into
# build_settings.h; secrets among them are never logged or shown.
set(VOYAGE_APP_NAME "voyage" CACHE STRING "Folder name of the persistent data")
set(VOYAGE_VERSION "${PROJECT_VERSION}" CACHE STRING "Version shown to the player")
set(VOYAGE_AES_DEFAULT_KEY "Qh7rT2vLm9Xc4WbN8sKd3FgZ6pJy1AeU" CACHE STRING "Default cipher key text (32 ASCII characters)")
set(VOYAGE_AES_DEFAULT_IV "Vn5Rk8Ty2Md6Lp4H" CACHE STRING "Default cipher IV text (16 ASCII characters)")
set(VOYAGE_AES_GAME_KEY "Sa1lW1nd" CACHE STRING "Cipher key text the voyage controller derives from (8 characters)")
set(VOYAGE_AES_GAME_IV "Tide7Go" CACHE STRING "Cipher IV text the voyage controller derives from (7 characters)")
set(VOYAGE_BUNDLE_XOR_KEY "0x5A" CACHE STRING "One-byte scrambling key of stored bundles")
set(VOYAGE_HOT_UPDATE_SERVER "http://127.0.0.1:8080" CACHE STRING "Hot-update server address (nothing is downloaded)")
set(VOYAGE_TAPTAP_CLIENT_ID "voyage-local-client" CACHE STRING "Store client id")
set(VOYAGE_TAPTAP_CLIENT_TOKEN "local-client-token-change-me" CACHE STRING "Store client token (secret)")
set(VOYAGE_TAPTAP_SERVER "https://localhost/taptap" CACHE STRING "Store server address")
set(VOYAGE_CSJ_APP_ID "5000000" CACHE STRING "Ad network app id")
set(VOYAGE_APP_DISPLAY_NAME "远航" CACHE STRING "Application name shown to the player")
set(VOYAGE_HYKB_CLIENT_ID "voyage-hykb-local" CACHE STRING "Client id of the second store channel")
set(VOYAGE_SAVE_PASSWORD "change-me-save-password" CACHE STRING "Framework save password (secret; unused by the game)")
set(VOYAGE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${VOYAGE_GENERATED_DIR}/build_settings.h @ONLY)

# Ad network unit ids of the build's store channel, one per placement key SDK_AD_ID_001..010,
# generated into ad_settings.h (written only when a value changes).
set(_voyage_ad_units "")
foreach(_n RANGE 1 10)
  string(LENGTH "${_n}" _len)
  if(_len EQUAL 1)
    set(_key "00${_n}")
  else()
    set(_key "0${_n}")
  endif()
  set(VOYAGE_CSJ_AD_ID_${_key} "9510000${_key}" CACHE STRING "Ad unit id of placement SDK_AD_ID_${_key}")
  string(APPEND _voyage_ad_units "    {\"SDK_AD_ID_${_key}\", \"${VOYAGE_CSJ_AD_ID_${_key}}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${VOYAGE_GENERATED_DIR}/ad_settings.h CONTENT
"// Generated from the CMake cache by cmake/BuildSettings.cmake; do not edit.
#pragma once

namespace build_settings {
struct AdUnitSetting {
  const char* key;   // the game's placement key
  const char* adid;  // the ad network's unit id for it
};
inline constexpr AdUnitSetting kCsjAdUnits[] = {
@_voyage_ad_units@};
}  // namespace build_settings
" @ONLY)
