// The store SDK as the game uses it: bootstrap, login and the anti-addiction kit. The real SDK is not
// on this machine; this is the surface the channel code calls, with the calls, arguments, results
// and timing the game relies on. Sdk() is the local stand-in (LocalTapSdk) unless one is installed.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/routine/task.h"

namespace tapsdk {

enum class Region { China, Global };

struct Config {
  std::string clientId;
  std::string clientToken;  // secret: never logged or shown
  std::string serverUrl;
  Region region = Region::China;
};

// The record of a sign-in; the game keeps it and never reads it.
struct AccessToken {
  std::string kid;
  std::string macKey;
};

struct Profile {
  std::string openid;  // the player's identifier for this game
  std::string name;
};

// A failed SDK operation. Its message never contains the client token.
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// The sign-in dialog was closed by the player.
inline constexpr int kLoginCancelled = 80002;

struct AntiAddictionConfig {
  std::string gameIdentifier;
  bool useTimeLimit = true;
  bool usePaymentLimit = true;
  bool showSwitchAccount = false;
};

// The result codes the game tells apart: the check passed (play may start), and the most common
// refusal, outside the hours a minor may play. Every other code is a refusal too.
inline constexpr int kAntiAddictionPass = 500;
inline constexpr int kAntiAddictionPlayTimeLimit = 1030;

struct AntiAddictionResult {
  int code = 0;
};

class Api {
 public:
  virtual ~Api() = default;
  // Set-up; each throws Error when the SDK refuses.
  virtual void InitBootstrap(const Config& config) = 0;
  virtual void InitLogin(const std::string& clientId) = 0;
  // The kit calls onResult with each check's outcome and onError with a message when it cannot check.
  virtual void InitAntiAddiction(const AntiAddictionConfig& config,
                                 std::function<void(const AntiAddictionResult&)> onResult,
                                 std::function<void(const std::string&)> onError) = 0;
  // The stored sign-in: completes with the token, or fails (Error) when nobody is signed in.
  virtual engine::Task<AccessToken> GetCurrentAccessToken() = 0;
  // Completes with the signed-in player's profile, or fails.
  virtual engine::Task<Profile> FetchProfile() = 0;
  // Shows the store's sign-in dialog; completes with a token, or fails (kLoginCancelled if cancelled).
  virtual engine::Task<AccessToken> Login() = 0;
  // Starts a check; the result handler is called later, on the main thread.
  virtual void StartupAntiAddiction(bool useTapLogin, const std::string& userIdentifier) = 0;
  // Tells the kit that play has started.
  virtual void EnterGame() = 0;
  virtual void Logout() = 0;
};

// The SDK in use. Made on first use as the local stand-in configured from VOYAGE_TAPTAP_LOCAL.
Api& Sdk();
// Replaces the SDK (tests, the command line); nullptr returns to the default on next use.
void Install(std::unique_ptr<Api> sdk);

}  // namespace tapsdk
