// Android: the game's way to the Android activity that hosts it. It finds the current activity
// once, calls the activity's methods by name, runs work on the activity's interface thread and
// shows toasts. Every call goes through the engine's host bridge (engine::Host); on the desktop the
// interface thread is the main thread at the next host delivery, and a toast appears as a text tip.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/singletons/MonoSingle.h"

// A handle to the activity: the methods of the host's activity are called through it by name.
class AndroidActivity {
 public:
  // Calls the activity's method `method`; the host may answer through an entry point of the game.
  void Call(const std::string& method, const std::string& argument = "") const;
};

// The system toast, as far as the game uses it.
class AndroidToast {
 public:
  static constexpr int LENGTH_SHORT = 0;
  static AndroidToast makeText(const AndroidActivity& activity, std::string text, int duration);
  void show() const;

  std::string text;
  int duration = LENGTH_SHORT;
};

class Android : public MonoSingle<Android> {
 public:
  // The host activity, read from the player class on first use and kept.
  std::optional<AndroidActivity> currentActivity;

  const AndroidActivity& Main() { return GetActivity(); }
  const AndroidActivity& GetActivity();
  // Runs `runnable` on the activity's interface thread (desktop: the main thread, next delivery).
  void RunOnUIThread(std::function<void()> runnable);
  // A short toast with `text` (empty too).
  void ShowToast(const std::string& text);

  // The host operation names the bridge uses, and the entry point its interface-thread work comes back on.
  static constexpr const char* kReadCurrentActivity = "getStatic:currentActivity";
  static constexpr const char* kRunOnUiThread = "runOnUiThread";
  static constexpr const char* kShowToast = "Toast.show";
  static constexpr const char* kUiThreadEntry = "AndroidRunOnUiThread";

  // Registers the entry point the interface-thread work comes back on (called by MonoSingle).
  void OnSingleCreate() override;

 protected:
  void OnDestroy() override;

 private:
  void RunNextOnUiThread();
  std::vector<std::function<void()>> _uiThreadWork;
};
