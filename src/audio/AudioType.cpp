/*
 * A switch without a default covers the four enumerators; other values reach the final return.
 */
#include "audio/AudioType.h"

std::string AudioTypeName(AudioType type) {
  switch (type) {
    case AudioType::Main:
      return "Main";
    case AudioType::Music:
      return "Music";
    case AudioType::UISFX:
      return "UISFX";
    case AudioType::D3SFX:
      return "D3SFX";
  }
  return "";
}
