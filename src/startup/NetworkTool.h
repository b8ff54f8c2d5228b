// NetworkTool: the engine's reachability report as the game's NetState, and a one-shot connection
// test against a public host.
#pragma once

#include <string>

#include "engine/core/globals.h"

enum class NetState : int { Mobile = 0, WifiOrLine = 1, None = 2 };

class NetworkTool {
 public:
  // Host and port CheckIsConnectNet tries (a setting; tests point it at a local listener).
  static constexpr const char* kDefaultPingHost = "www.taptap.cn";
  static constexpr int kDefaultPingPort = 443;
  static inline std::string PingHost = kDefaultPingHost;
  static inline int PingPort = kDefaultPingPort;
  static constexpr int kPingTimeoutMs = 3000;

  static NetState CheckNetState();
  // Whether one connection to PingHost succeeds within kPingTimeoutMs. Every error counts as no
  // connection and is written to the debug log as "net connect error <reason>". Blocks the caller
  // up to the time-out, so the start-up never calls it.
  static bool CheckIsConnectNet();

 private:
  static inline const bool _joinsReset = engine::Globals::OnReset([] {
    PingHost = kDefaultPingHost;
    PingPort = kDefaultPingPort;
  });
};
