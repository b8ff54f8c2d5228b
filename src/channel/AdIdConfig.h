// The ad-id table: for each store channel, the ad network's unit id of every logical ad placement
// key ("SDK_AD_ID_003" and so on). Plain records, filled by the scene (see DefaultAdIds.h).
#pragma once

#include <string>
#include <vector>

#include "channel/SDKChannelType.h"

struct AdId {
  AdId() = default;
  AdId(std::string id, std::string adid) : ID(std::move(id)), ADID(std::move(adid)) {}
  std::string ID;    // the game's placement key
  std::string ADID;  // the ad network's unit id for it on the channel
};

struct ChannelAdData {
  SDKChannelType ChannelType = SDKChannelType::None;
  std::vector<AdId> AdIds;
};

struct AppAdidConfig {
  std::vector<ChannelAdData> ChannelAdIds;
};
