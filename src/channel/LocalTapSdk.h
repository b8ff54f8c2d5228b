// The local stand-in of the store SDK: honours every call of tapsdk::Api and answers a few frames
// later on the main thread. What it answers is chosen by LocalTapSdkSettings, from code, from the
// environment variable VOYAGE_TAPTAP_LOCAL or from the text a command-line option hands over.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "channel/TapSdk.h"

enum class LocalSignIn { Succeed, Cancel, Fail };

struct LocalTapSdkSettings {
  bool storedSignIn = false;                        // a player signed in on an earlier launch
  LocalSignIn signIn = LocalSignIn::Succeed;        // what the sign-in dialog ends with
  bool profileFails = false;                        // fetching the profile fails
  bool initFails = false;                           // the bootstrap refuses to start
  std::vector<int> antiCodes = {tapsdk::kAntiAddictionPass};  // successive checks; the last repeats
  int replyFrames = 1;                              // frames until an answer arrives
  std::string openid = "local-player-0001";

  // Text form, e.g. "stored=1,login=cancel,anti=1030/500,frames=2". Keys: stored, login
  // (ok|cancel|fail), profile (ok|fail), init (ok|fail), anti (codes joined by '/'), frames,
  // openid. Returns the problem, or an empty text; `out` keeps the pairs read before it.
  static std::string Parse(std::string_view text, LocalTapSdkSettings& out);
  // Defaults overridden by VOYAGE_TAPTAP_LOCAL; a bad text is reported on the debug log and ignored.
  static LocalTapSdkSettings FromEnvironment();
};

class LocalTapSdk final : public tapsdk::Api {
 public:
  explicit LocalTapSdk(LocalTapSdkSettings settings = {});

  void InitBootstrap(const tapsdk::Config& config) override;
  void InitLogin(const std::string& clientId) override;
  void InitAntiAddiction(const tapsdk::AntiAddictionConfig& config,
                         std::function<void(const tapsdk::AntiAddictionResult&)> onResult,
                         std::function<void(const std::string&)> onError) override;
  engine::Task<tapsdk::AccessToken> GetCurrentAccessToken() override;
  engine::Task<tapsdk::Profile> FetchProfile() override;
  engine::Task<tapsdk::AccessToken> Login() override;
  void StartupAntiAddiction(bool useTapLogin, const std::string& userIdentifier) override;
  void EnterGame() override;
  void Logout() override;

  // What the stand-in has seen, for tests and the debug console.
  bool signedIn() const;
  bool enteredGame() const;
  int checksStarted() const;
  const std::string& lastCheckedUser() const;
  const tapsdk::AntiAddictionConfig& antiAddictionConfig() const;

  struct State;

 private:
  std::shared_ptr<State> _state;  // shared with the answers in flight
};
