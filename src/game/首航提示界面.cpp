#include "game/首航提示界面.h"

#include <algorithm>
#include <exception>

#include "engine/core/node.h"
#include "engine/platform/announcer.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/graphic.h"
#include "progression/data/SaveStore.h"

namespace {
int Bit(rules::首航提示 hint) { return 1 << static_cast<int>(hint); }
}  // namespace

bool 首航提示界面::Shown(rules::首航提示 hint) const { return store && (store->GetInt(kKey) & Bit(hint)) != 0; }

void 首航提示界面::重新显示(ISaveStore& store) { store.DeleteKey(kKey); }

void 首航提示界面::提示(int hints) {
  if (!store || !data || !面板 || hints == 0) return;
  for (int i = 0; i < rules::kFirstHintCount; ++i) {
    const auto hint = static_cast<rules::首航提示>(i);
    if ((hints & Bit(hint)) && !Shown(hint) && std::find(_queue.begin(), _queue.end(), hint) == _queue.end())
      _queue.push_back(hint);
  }
  Run();
}

void 首航提示界面::Run() {
  if (!_queue.empty() && !_running && node()->activeInHierarchy()) {
    _running = true;
    StartRoutine(ShowNext());
  }
}

// A voyage starts at the switch's midpoint, before its screen is shown: its hints wait for it.
void 首航提示界面::OnEnable() { Run(); }

engine::Routine 首航提示界面::ShowNext() {
  while (!_queue.empty()) {
    // One at a time (one may still be open from the last time this screen was shown), after the
    // day transition and the card display: a hint never covers what it explains.
    co_await engine::Wait::Until([this] { return !面板->activeSelf(); });
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::Until([this] { return Ready(_queue.front()); });
    const rules::首航提示 hint = _queue.front();
    _queue.pop_front();
    if (Shown(hint)) continue;
    try {
      文字->text = rules::首航提示文字(hint, *data);
    } catch (const std::exception& e) {
      engine::DebugLog::Error(std::string("first-voyage hint: ") + e.what());
      continue;
    }
    // Stored as soon as it shows: a voyage closed under it does not show it again.
    store->SetInt(kKey, store->GetInt(kKey) | Bit(hint));
    面板->SetActive(true);
    engine::Announcer::Say(文字->text);
  }
  _running = false;
}

bool 首航提示界面::due() const {
  return _running && !_queue.empty() && 面板 && !面板->activeSelf() && Ready(_queue.front());
}

void 首航提示界面::知道了() {
  if (面板) 面板->SetActive(false);
}

// The routine ends with the screen; what is still queued waits for the next voyage screen, and a
// hint left open is still there to read when the screen comes back.
void 首航提示界面::OnDisable() { _running = false; }
