#include "channel/TapSdk.h"

#include "channel/LocalTapSdk.h"

namespace tapsdk {

namespace {
std::unique_ptr<Api>& Current() {
  static std::unique_ptr<Api> sdk;
  return sdk;
}
}  // namespace

Api& Sdk() {
  auto& sdk = Current();
  if (!sdk) sdk = std::make_unique<LocalTapSdk>(LocalTapSdkSettings::FromEnvironment());
  return *sdk;
}

void Install(std::unique_ptr<Api> sdk) { Current() = std::move(sdk); }

}  // namespace tapsdk
