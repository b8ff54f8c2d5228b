// The content of the ad-id table the game ships with: one entry for the build's channel giving
// every placement key SDK_AD_ID_001..010 its unit id from the build settings (VOYAGE_CSJ_AD_ID_*).
// The scene that holds SDKManager assigns it to SDKManager::_adidConfig.
#pragma once

#include "channel/AdIdConfig.h"

AppAdidConfig DefaultAdidConfig();
