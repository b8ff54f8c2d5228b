/*
 * Plays the store SDK locally: sign-in, profile and anti-addiction checks answer from settings
 * instead of a network. Parse turns the settings text into choices, and the constructor puts them
 * into a shared State that every call reads or changes. Setup has an order: InitBootstrap, then
 * InitLogin, and only then can Login succeed; the anti-addiction callbacks must be in place before
 * a check's answer arrives, or it is dropped. Answers come after `replyFrames` frames.
 */
#include "channel/LocalTapSdk.h"

#include <utility>

#include "channel/LocalDelivery.h"
#include "channel/LocalSettings.h"

// Held through a shared_ptr, so pending answers and the SDK object see the same values, including
// changes made during a wait.
struct LocalTapSdk::State {
  LocalTapSdkSettings settings;
  bool bootstrapped = false;
  bool loginReady = false;
  bool signedIn = false;
  bool enteredGame = false;
  int checks = 0;
  std::string lastCheckedUser;
  tapsdk::AntiAddictionConfig antiConfig;
  std::function<void(const tapsdk::AntiAddictionResult&)> onResult;
  std::function<void(const std::string&)> onError;

  tapsdk::AccessToken Token() const { return {"local-kid-" + settings.openid, "local-mac-key"}; }
  int NextAntiCode() {
    const auto& codes = settings.antiCodes;
    if (codes.empty()) return tapsdk::kAntiAddictionPass;
    // `checks` was raised when the check started, so the first check reads index 0. Once the list
    // runs out its last code repeats: with two codes, checks one, two and three read indexes 0, 1
    // and 1.
    size_t i = static_cast<size_t>(checks - 1);
    return codes[i < codes.size() ? i : codes.size() - 1];
  }
};

std::string LocalTapSdkSettings::Parse(std::string_view text, LocalTapSdkSettings& out) {
  return ParseSettingPairs(text, [&out](std::string_view key, std::string_view value) {
    if (key == "stored") {
      auto b = ParseSettingBool(value);
      if (b) out.storedSignIn = *b;
      return b.has_value();
    }
    if (key == "login") {
      if (value == "ok") out.signIn = LocalSignIn::Succeed;
      else if (value == "cancel") out.signIn = LocalSignIn::Cancel;
      else if (value == "fail") out.signIn = LocalSignIn::Fail;
      else return false;
      return true;
    }
    if (key == "profile" || key == "init") {
      // Both keys take the same two words; the conditional below picks which flag is written, and
      // "ok" clears it.
      if (value != "ok" && value != "fail") return false;
      (key == "profile" ? out.profileFails : out.initFails) = value == "fail";
      return true;
    }
    if (key == "anti") {
      // Codes are collected aside and stored only when the whole list is good, so a bad entry
      // leaves the earlier list in place. "7/8" gives two codes and "7/" gives one, but "/7" is
      // refused because its first piece is empty.
      std::vector<int> codes;
      while (!value.empty()) {
        size_t slash = value.find('/');
        auto code = ParseSettingInt(value.substr(0, slash));
        if (!code) return false;
        codes.push_back(*code);
        value = slash == std::string_view::npos ? std::string_view{} : value.substr(slash + 1);
      }
      if (codes.empty()) return false;
      out.antiCodes = std::move(codes);
      return true;
    }
    if (key == "frames") {
      auto n = ParseSettingInt(value);
      // Zero and negative counts are refused here rather than raised to one later.
      if (!n || *n < 1) return false;
      out.replyFrames = *n;
      return true;
    }
    if (key == "openid") {
      if (value.empty()) return false;
      out.openid = std::string(value);
      return true;
    }
    return false;
  });
}

LocalTapSdkSettings LocalTapSdkSettings::FromEnvironment() {
  return SettingsFromEnvironment("VOYAGE_TAPTAP_LOCAL", &Parse);
}

LocalTapSdk::LocalTapSdk(LocalTapSdkSettings settings) : _state(std::make_shared<State>()) {
  _state->settings = std::move(settings);
  // A stored sign-in counts as signed in from the start, so the token and profile can be fetched
  // without a Login.
  _state->signedIn = _state->settings.storedSignIn;
}

void LocalTapSdk::InitBootstrap(const tapsdk::Config& config) {
  // The forced failure comes first, so it shows even when the config is complete.
  if (_state->settings.initFails) throw tapsdk::Error(-1, "store bootstrap failed (local store set to fail)");
  if (config.clientId.empty() || config.clientToken.empty())
    throw tapsdk::Error(-1, "store bootstrap needs a client id and a client token");
  _state->bootstrapped = true;
}

void LocalTapSdk::InitLogin(const std::string& clientId) {
  if (!_state->bootstrapped) throw tapsdk::Error(-1, "store login needs the bootstrap first");
  if (clientId.empty()) throw tapsdk::Error(-1, "store login needs a client id");
  _state->loginReady = true;
}

void LocalTapSdk::InitAntiAddiction(const tapsdk::AntiAddictionConfig& config,
                                    std::function<void(const tapsdk::AntiAddictionResult&)> onResult,
                                    std::function<void(const std::string&)> onError) {
  // Checked before anything is stored: a refused call leaves the previous config and callbacks
  // working. Unlike InitLogin, this does not ask for the bootstrap.
  if (config.gameIdentifier.empty()) throw tapsdk::Error(-1, "anti-addiction kit needs a game identifier");
  _state->antiConfig = config;
  _state->onResult = std::move(onResult);
  _state->onError = std::move(onError);
}

namespace {
// The answers are free functions over the shared state, so an answer in flight outlives a replaced SDK.
engine::Task<tapsdk::AccessToken> StoredToken(std::shared_ptr<LocalTapSdk::State> s) {
  co_await WaitFrames(s->settings.replyFrames);
  // Tested after the wait, so a Logout while the request is pending makes it fail.
  if (!s->signedIn) throw tapsdk::Error(-1, "no stored sign-in");
  co_return s->Token();
}

engine::Task<tapsdk::Profile> SignedInProfile(std::shared_ptr<LocalTapSdk::State> s) {
  co_await WaitFrames(s->settings.replyFrames);
  if (!s->signedIn) throw tapsdk::Error(-1, "nobody is signed in");
  if (s->settings.profileFails) throw tapsdk::Error(-1, "profile request failed (local store set to fail)");
  co_return tapsdk::Profile{s->settings.openid, "本地玩家"};
}

engine::Task<tapsdk::AccessToken> SignIn(std::shared_ptr<LocalTapSdk::State> s) {
  // Thrown inside the coroutine, so the caller meets it when awaiting the task, like the other
  // sign-in failures.
  if (!s->loginReady) throw tapsdk::Error(-1, "store login is not initialised");
  co_await WaitFrames(s->settings.replyFrames);
  // Only success passes the switch. Cancel and failure leave `signedIn` as it was, so an earlier
  // sign-in survives them.
  switch (s->settings.signIn) {
    case LocalSignIn::Cancel:
      throw tapsdk::Error(tapsdk::kLoginCancelled, "sign-in cancelled");
    case LocalSignIn::Fail:
      throw tapsdk::Error(-1, "sign-in failed (local store set to fail)");
    case LocalSignIn::Succeed:
      break;
  }
  s->signedIn = true;
  co_return s->Token();
}
}  // namespace

engine::Task<tapsdk::AccessToken> LocalTapSdk::GetCurrentAccessToken() { return StoredToken(_state); }
engine::Task<tapsdk::Profile> LocalTapSdk::FetchProfile() { return SignedInProfile(_state); }
engine::Task<tapsdk::AccessToken> LocalTapSdk::Login() { return SignIn(_state); }

void LocalTapSdk::StartupAntiAddiction(bool, const std::string& userIdentifier) {
  auto s = _state;
  // Counted when asked, not when answered. A check with an empty user counts too, so it uses up a
  // place in the code list: the next check then reads the second code.
  ++s->checks;
  s->lastCheckedUser = userIdentifier;
  // The lambda keeps its own hold on the state and a copy of the identifier, as both may be gone
  // from the caller by the time it runs. The callbacks are looked up at delivery, so a later
  // InitAntiAddiction also redirects answers already pending.
  DeliverLater(s->settings.replyFrames, [s, userIdentifier] {
    if (userIdentifier.empty()) {
      if (s->onError) s->onError("anti-addiction check needs a user identifier");
      return;
    }
    if (s->onResult) s->onResult({s->NextAntiCode()});
  });
}

void LocalTapSdk::EnterGame() { _state->enteredGame = true; }
// Clears just the sign-in; the bootstrap and login setup stay, so Login can be called again
// without repeating them.
void LocalTapSdk::Logout() { _state->signedIn = false; }

bool LocalTapSdk::signedIn() const { return _state->signedIn; }
bool LocalTapSdk::enteredGame() const { return _state->enteredGame; }
int LocalTapSdk::checksStarted() const { return _state->checks; }
const std::string& LocalTapSdk::lastCheckedUser() const { return _state->lastCheckedUser; }
const tapsdk::AntiAddictionConfig& LocalTapSdk::antiAddictionConfig() const { return _state->antiConfig; }
