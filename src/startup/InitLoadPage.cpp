/*
 * Drives the start-up loading page's prompt, spinning loader, progress group and failure notice.
 * Each widget pointer is tested before use, so a page built without one of them still runs. The
 * loader is a routine guarded by _isRotateing: it runs while the page is showing and clears the
 * flag as it leaves, so a later start can spin it again.
 */
#include "startup/InitLoadPage.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/UIManager.h"

namespace {
// Fixed point with two decimals and a '.', whatever the process locale says.
std::string TwoDecimals(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}
}  // namespace

void InitLoadPage::Register() {
  UIManager::I()->Register<InitLoadPage>(this);
  if (_failQuit) _failQuit->onClick.Add([] { engine::Application::Quit(); });
}

void InitLoadPage::UpdatePrompt(const std::string& prompt) {
  if (_downPrompt) _downPrompt->text = prompt;
}

void InitLoadPage::StartCheckNetOrUpdate() {
  if (_isRotateing) return;
  StartRoutine(LoadingRotate());
}

engine::Routine InitLoadPage::LoadingRotate() {
  _isRotateing = true;
  float p = 1;
  float d = -1;
  if (_loading) _loading->fillClockwise = false;
  for (;;) {
    if (_loading) _loading->SetFillAmount(p);
    co_await engine::Wait::EndOfFrame();
    // The fill moves one unit per second, so a full sweep takes about a second. Subtracting the
    // floor brings an overstep back into range: -0.25 becomes 0.75.
    p += engine::Time::deltaTime * d;
    p -= std::floor(p);
    // Read before either switch, so a turn made by the first test cannot trigger the second in the
    // same frame.
    const bool clockwise = _loading && _loading->fillClockwise;
    if (p <= 0.01f && !clockwise) {
      d = 1;
      if (_loading) _loading->fillClockwise = true;
    }
    if (p >= 0.99f && clockwise) {
      d = -1;
      if (_loading) _loading->fillClockwise = false;
    }
    if (!IsShowing()) break;
  }
  _isRotateing = false;
}

void InitLoadPage::DownCallBack(float downProcess, int downLength) {
  if (_downProcessGo && !_downProcessGo->activeSelf()) _downProcessGo->SetActive(true);
  // A report above 1 counts as complete, which makes the estimated total equal the loaded amount.
  // At 512 bytes and 0.25 the total is 2048, shown as "512B / 2.00Kb".
  const float fill = std::clamp(downProcess, 0.0f, 1.0f);
  if (_downProcessBar) _downProcessBar->SetFillAmount(fill);
  if (!_downProcess) return;
  // Nothing loaded yet: the total is unknown, so it reads as what has arrived.
  const std::int64_t total = fill > 0 ? static_cast<std::int64_t>(downLength / fill) : downLength;
  _downProcess->text = GetFileSize(downLength) + " / " + GetFileSize(total);
}

void InitLoadPage::HideDownProcess() {
  if (_downProcessGo) _downProcessGo->SetActive(false);
}

void InitLoadPage::FadeTitleOut() {
  constexpr float kTitleFadeSeconds = 0.06f;
  if (_title) engine::tween::Fade(_title, 0, kTitleFadeSeconds);
}

void InitLoadPage::ShowLoadFailure(const std::string& reason) {
  UpdatePrompt(kLoadFailedTitle);
  if (_loading) _loading->node()->SetActive(false);
  if (_failReason) _failReason->text = reason;
  if (_failGo) _failGo->SetActive(true);
}

std::string InitLoadPage::GetFileSize(std::int64_t size) {
  if (size < 1024) return std::to_string(size) + "B";
  const double s = static_cast<double>(size);
  struct Unit {
    double bytes;
    const char* suffix;
  };
  static constexpr Unit kUnits[] = {{1024.0, "Kb"}, {1024.0 * 1024, "Mb"}, {1024.0 * 1024 * 1024, "G"}};
  // Takes the first unit that keeps the number below 1024: 1572864 is too big for Kb and reads
  // "1.50Mb". Sizes past the table fall through to T.
  for (const Unit& unit : kUnits)
    if (s < unit.bytes * 1024) return TwoDecimals(s / unit.bytes) + unit.suffix;
  return TwoDecimals(s / (1024.0 * 1024 * 1024 * 1024)) + "T";
}
