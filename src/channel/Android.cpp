#include "channel/Android.h"

#include <utility>

#include "engine/platform/host.h"
#include "ui/tips/TipQueue.h"

void AndroidActivity::Call(const std::string& method, const std::string& argument) const {
  engine::Host::Call(method, argument);
}

AndroidToast AndroidToast::makeText(const AndroidActivity&, std::string text, int duration) {
  AndroidToast toast;
  toast.text = std::move(text);
  toast.duration = duration;
  return toast;
}

void AndroidToast::show() const {
  engine::Host::Call(Android::kShowToast, text);
  // The desktop has no system toast: the game's own rising tip stands in for it.
  TipQueue::ShowTipAction(text);
}

void Android::OnSingleCreate() {
  engine::Host::RegisterEntryPoint(kUiThreadEntry, [this](const std::string&) { RunNextOnUiThread(); });
}

void Android::OnDestroy() { engine::Host::UnregisterEntryPoint(kUiThreadEntry); }

const AndroidActivity& Android::GetActivity() {
  if (!currentActivity) {
    engine::Host::Call(kReadCurrentActivity);
    currentActivity = AndroidActivity{};
  }
  return *currentActivity;
}

void Android::RunOnUIThread(std::function<void()> runnable) {
  _uiThreadWork.push_back(std::move(runnable));
  GetActivity().Call(kRunOnUiThread);
  // The desktop host has no interface thread of its own: the work comes back at the next delivery.
  engine::Host::Post(kUiThreadEntry);
}

void Android::RunNextOnUiThread() {
  if (_uiThreadWork.empty()) return;
  auto work = std::move(_uiThreadWork.front());
  _uiThreadWork.erase(_uiThreadWork.begin());
  work();
}

void Android::ShowToast(const std::string& text) {
  RunOnUIThread([this, text] { AndroidToast::makeText(GetActivity(), text, AndroidToast::LENGTH_SHORT).show(); });
}
