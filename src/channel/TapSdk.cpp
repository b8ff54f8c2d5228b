/*
 * Both functions go through one SdkSlot, so an installed SDK also answers later Sdk() calls from
 * code that never saw it.
 */
#include "channel/TapSdk.h"

#include "channel/LocalTapSdk.h"
#include "channel/SdkSlot.h"

namespace tapsdk {

namespace {
std::unique_ptr<Api> MakeLocal() { return std::make_unique<LocalTapSdk>(LocalTapSdkSettings::FromEnvironment()); }
using Slot = SdkSlot<Api, &MakeLocal>;
}  // namespace

Api& Sdk() { return Slot::Get(); }

void Install(std::unique_ptr<Api> sdk) { Slot::Install(std::move(sdk)); }

}  // namespace tapsdk
