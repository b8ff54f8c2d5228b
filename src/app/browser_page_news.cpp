// What the page tells the running game (browser build only): whether the network answers, which
// the start-up's network check and its prompt's retry read as the reachability; what happened to
// the copies of the saves in the browser's storage, for the game's log; and news for the player,
// shown as a tip.
#include <emscripten.h>

#include <string>

#include "app/PlayerNotices.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"
#include "ui/tips/TipQueue.h"

extern "C" EMSCRIPTEN_KEEPALIVE void voyage_page_network(int reachable) {
  engine::Network::Set(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                 : engine::NetworkReachability::NotReachable);
}

// ok 0: a copy failed (reason: the browser's own words); ok 1: copies work again.
extern "C" EMSCRIPTEN_KEEPALIVE void voyage_page_storage(int ok, const char* reason) {
  if (ok)
    engine::DebugLog::Info(std::string("browser storage: the saves are copied again after: ") + reason);
  else
    engine::DebugLog::Error(std::string("browser storage: the saves could not be copied: ") + reason);
}

// kind 0: no room for the saves, 1: storage refused, 2: a new version is ready. Returns 0 while no
// tip queue is up yet (the start-up pages): the page asks again on a later frame.
extern "C" EMSCRIPTEN_KEEPALIVE int voyage_page_notice(int kind) {
  if (TipQueue::ShowTipAction.empty()) return 0;
  TipQueue::ShowTipAction(kind == 0 ? notices::kSaveNoSpace : kind == 1 ? notices::kSaveRefused : notices::kUpdateReady);
  return 1;
}
