// NetworkTool: the engine's reachability report as the game's NetState, and a one-shot connection
// test against a public host.
#pragma once

#include <string>

enum class NetState : int { Mobile = 0, WifiOrLine = 1, None = 2 };

class NetworkTool {
 public:
  // Host and port CheckIsConnectNet tries (a setting; tests point it at a local listener).
  static inline std::string PingHost = "www.taptap.cn";
  static inline int PingPort = 443;
  static constexpr int kPingTimeoutMs = 3000;

  static NetState CheckNetState();
  // Whether one connection to PingHost succeeds within kPingTimeoutMs. Every error counts as no
  // connection and is written to the debug log as "net connect error <reason>". Blocks the caller
  // up to the time-out, so the start-up never calls it.
  static bool CheckIsConnectNet();
};
