// SdkSlot: the replaceable place a platform SDK lives in. The first use fills it with the local
// stand-in (made by MakeDefault, which reads the person's settings); tests install their own; the
// process-wide reset empties it, so the next use starts from the stand-in again.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/globals.h"

template <class Api, std::unique_ptr<Api> (*MakeDefault)()>
class SdkSlot {
 public:
  static Api& Get() {
    auto& sdk = Held();
    if (!sdk) sdk = MakeDefault();
    return *sdk;
  }
  // nullptr empties the slot: the next Get makes the stand-in again.
  static void Install(std::unique_ptr<Api> sdk) { Held() = std::move(sdk); }

 private:
  static std::unique_ptr<Api>& Held() {
    static std::unique_ptr<Api> sdk;
    static const bool joinsReset = engine::Globals::OnReset([] { Held().reset(); });
    (void)joinsReset;
    return sdk;
  }
};
