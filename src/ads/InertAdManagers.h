// Managers of other ad networks and a configuration record that the game carries but never uses:
// they exist so scenes that name them still build, and do nothing.
#pragma once

#include <string>

#include "ui/singletons/MonoSingle.h"

class GoogleAdManager : public MonoSingle<GoogleAdManager> {};
class MaxSdkManager : public MonoSingle<MaxSdkManager> {};
class OhayooAdManager : public MonoSingle<OhayooAdManager> {};
class CSJSdlManagerGO : public MonoSingle<CSJSdlManagerGO> {};

struct CSJConfiguration {
  bool CanUseWifiState = true;
  std::string MacAddress;
};
