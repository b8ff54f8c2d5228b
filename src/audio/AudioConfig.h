// AudioConfig: one entry of the audio manager's configuration list, a kind of sound and the
// configuration its sources get.
#pragma once

#include <memory>

#include "audio/AudioConfigurationSO.h"
#include "audio/AudioType.h"

struct AudioConfig {
  ::AudioType AudioType = ::AudioType::Main;
  std::shared_ptr<const AudioConfigurationSO> Configuration;
};
