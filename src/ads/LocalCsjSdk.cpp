/*
 * Answers the SDK calls from settings that pick success or failure for each kind of request. A
 * load is recorded in the shared State at once, and its reply is queued with DeliverLater for
 * replyFrames frames on. Loaders and the queued load and show replies hold the State by shared
 * pointer, so it can outlive the LocalCsjSdk that made it. The csj functions at the end expose the
 * SDK in use through one slot, whose default is this implementation.
 */
#include "ads/LocalCsjSdk.h"

#include <algorithm>
#include <utility>

#include "channel/LocalDelivery.h"
#include "channel/LocalSettings.h"
#include "channel/SdkSlot.h"

namespace {

// The stand-in's error codes, in the range the real network uses for "no fill" and bad requests.
constexpr int kNoAdToShow = 20001;
constexpr int kBadCodeId = 40006;
constexpr int kRenderFailed = 107;

class LocalAdNative final : public csj::AdNative {
 public:
  explicit LocalAdNative(std::shared_ptr<LocalCsjSdk::State> state) : _state(std::move(state)) {}

  void LoadRewardVideoAd(const csj::AdSlot& slot, std::shared_ptr<csj::IRewardVideoAdListener> listener) override {
    _state->rewardRequests.push_back(slot);
    auto s = _state;
    // The captures are copies: CSJSdkManager passes a local slot that is gone by delivery, and the
    // shared pointers keep the listener and the State alive until then.
    DeliverLater(s->settings.replyFrames, [s, slot, listener] {
      // Tested before the configured failure, so an empty code id yields kBadCodeId even with
      // reward=fail set.
      if (slot.codeId.empty()) return listener->OnError(kBadCodeId, "code id is empty");
      if (s->settings.rewardLoadFails) return listener->OnError(kNoAdToShow, "no ad to show (local ad network set to fail)");
      auto ad = std::make_shared<LocalRewardVideoAd>(slot.codeId);
      listener->OnRewardVideoAdLoad(ad);
      listener->OnRewardVideoCached(ad);
    });
  }

  void LoadExpressBannerAd(const csj::AdSlot& slot, std::shared_ptr<csj::IExpressAdListener> listener) override {
    _state->bannerRequests.push_back(slot);
    auto s = _state;
    DeliverLater(s->settings.replyFrames, [s, slot, listener] {
      if (slot.codeId.empty()) return listener->OnError(kBadCodeId, "code id is empty");
      if (s->settings.bannerLoadFails) return listener->OnError(kNoAdToShow, "no ad to show (local ad network set to fail)");
      std::vector<std::shared_ptr<csj::ExpressAd>> ads;
      // At least one banner is returned: an adCount of 0 still gives one, and 3 gives three.
      for (int i = 0; i < std::max(1, slot.adCount); ++i)
        ads.push_back(std::make_shared<LocalExpressAd>(slot.codeId, slot.expressViewWidth, slot.expressViewHeight));
      listener->OnExpressAdLoad(ads);
    });
  }

 private:
  std::shared_ptr<LocalCsjSdk::State> _state;
};

}  // namespace

std::string LocalCsjSettings::Parse(std::string_view text, LocalCsjSettings& out) {
  return ParseSettingPairs(text, [&out](std::string_view key, std::string_view value) {
    if (key == "frames") {
      auto n = ParseSettingInt(value);
      // Refusing values below 1 keeps a text setting from asking for a reply without any delay.
      if (!n || *n < 1) return false;
      out.replyFrames = *n;
      return true;
    }
    if (value != "ok" && value != "fail") return false;
    bool fail = value == "fail";
    // initSucceeds has the opposite sense to the other flags: init=fail makes it false, while
    // reward=fail makes rewardLoadFails true.
    if (key == "init") out.initSucceeds = !fail;
    else if (key == "reward") out.rewardLoadFails = fail;
    else if (key == "banner") out.bannerLoadFails = fail;
    else if (key == "render") out.bannerRenderFails = fail;
    else return false;
    return true;
  });
}

LocalCsjSettings LocalCsjSettings::FromEnvironment() { return SettingsFromEnvironment("VOYAGE_CSJ_LOCAL", &Parse); }

LocalCsjSdk::LocalCsjSdk(LocalCsjSettings settings) : _state(std::make_shared<State>()) {
  _state->settings = std::move(settings);
}

void LocalCsjSdk::Init(std::function<void(bool, const std::string&)> callback, const csj::InitOptions& options) {
  _state->initCalled = true;
  _state->initOptions = options;
  // Read now, so the reply carries the outcome configured at the time of the call; the load
  // replies read their failure settings on delivery.
  bool ok = _state->settings.initSucceeds;
  DeliverLater(_state->settings.replyFrames, [callback = std::move(callback), ok] {
    if (callback) callback(ok, ok ? "local ad network ready" : "local ad network set to fail");
  });
}

std::shared_ptr<csj::AdNative> LocalCsjSdk::CreateAdNative() {
  ++_state->loadersCreated;
  return std::make_shared<LocalAdNative>(_state);
}

void LocalCsjSdk::RequestPermissionIfNecessary() { ++_state->permissionRequests; }

void LocalCsjSdk::ShowExpressBannerAd(const AndroidActivity&, const std::shared_ptr<csj::ExpressAd>& ad,
                                      std::shared_ptr<csj::IExpressAdInteractionListener> interaction,
                                      std::shared_ptr<csj::IDislikeInteractionCallback> dislike) {
  auto local = std::dynamic_pointer_cast<LocalExpressAd>(ad);
  // A null ad, one that is not a LocalExpressAd, a destroyed banner or a missing listener ends the
  // call without any callback.
  if (!local || local->destroyed || !interaction) return;
  local->interaction = std::move(interaction);
  local->dislike = std::move(dislike);
  auto s = _state;
  DeliverLater(s->settings.replyFrames, [s, local] {
    // The banner may have been destroyed while the reply waited.
    if (local->destroyed) return;
    local->shown = true;
    auto listener = local->interaction;  // a callback may destroy the banner
    listener->OnAdShow(local);
    if (s->settings.bannerRenderFails)
      listener->OnAdViewRenderError(local, kRenderFailed, "render failed (local ad network set to fail)");
    else
      listener->OnAdViewRenderSucc(local, local->width, local->height);
  });
}

void LocalCsjSdk::DestroyExpressAd(const std::shared_ptr<csj::ExpressAd>& ad) {
  // A null ad or one of another class is ignored. The object lives on while others hold it, and
  // the flag silences a show reply still waiting.
  if (auto local = std::dynamic_pointer_cast<LocalExpressAd>(ad)) {
    local->destroyed = true;
    local->shown = false;
  }
}

namespace csj {

namespace {
std::unique_ptr<Sdk> MakeLocal() { return std::make_unique<LocalCsjSdk>(LocalCsjSettings::FromEnvironment()); }
using Slot = SdkSlot<Sdk, &MakeLocal>;
}  // namespace

Sdk& Current() { return Slot::Get(); }

void Install(std::unique_ptr<Sdk> sdk) { Slot::Install(std::move(sdk)); }

}  // namespace csj
