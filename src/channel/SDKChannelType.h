// The store channels a build can be published on, and the channel of this build. The description of
// a channel value is the ad network's application id for that channel (only this build's has one).
#pragma once

#include <string_view>

#include "build_settings.h"
#include "ui/tools/EnumTool.h"

enum class SDKChannelType : int {
  None = 0,
  Hykb = 1,
  Taptap = 2,
  TapIo = 3,
  Douyin = 4,
  Google = 5,
  Ohayoo = 6,
};

template <>
struct EnumDescriptions<SDKChannelType> {
  static constexpr EnumMember<SDKChannelType> members[] = {
      {SDKChannelType::None, "None"},
      {SDKChannelType::Hykb, "Hykb"},
      {SDKChannelType::Taptap, "Taptap", build_settings::kCsjAppId},
      {SDKChannelType::TapIo, "TapIo"},
      {SDKChannelType::Douyin, "Douyin"},
      {SDKChannelType::Google, "Google"},
      {SDKChannelType::Ohayoo, "Ohayoo"},
  };
};

// The member's name ("Taptap"); empty for a value that is no member.
constexpr std::string_view SDKChannelTypeName(SDKChannelType type) {
  for (const auto& member : EnumDescriptions<SDKChannelType>::members)
    if (member.value == type) return member.name;
  return {};
}

// The application constant naming this build's store channel. It lives here rather than with the
// other application constants because the channel enumeration belongs to this folder.
struct ChannelConst {
  ChannelConst() = delete;
  static constexpr SDKChannelType SdkChannelType = SDKChannelType::Taptap;
};
