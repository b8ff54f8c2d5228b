/*
 * Copies every placement unit of the build settings, in their order, into one record for the
 * build's channel.
 */
#include "channel/DefaultAdIds.h"

#include "ad_settings.h"

AppAdidConfig DefaultAdidConfig() {
  ChannelAdData build;
  build.ChannelType = ChannelConst::SdkChannelType;
  for (const auto& unit : build_settings::kCsjAdUnits) build.AdIds.emplace_back(unit.key, unit.adid);
  AppAdidConfig config;
  config.ChannelAdIds.push_back(std::move(build));
  return config;
}
