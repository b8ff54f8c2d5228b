// Backend: what runs the frames and shows them. Three kinds share this interface: headless (no
// drawing; tests feed EventSystem and Keyboard directly), offscreen (software rendering onto a
// surface, PNG screenshots, no display needed) and sdl (the desktop window with sound).
#pragma once

#include <vector>

namespace engine {

class Runtime;

class Backend {
 public:
  Backend() = default;
  virtual ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Wires input, the widgets' pointer dispatch (UiSystem::Install) and drawing into the runtime's
  // frame phases. Once per runtime; a second Attach moves the backend to the new runtime.
  void Attach(Runtime& runtime);
  // Removes the hooks again (the destructor does it too while the runtime lives).
  void Detach();
  // Ticks until Application::Quit() or `maxFrames` frames (< 0: no limit). The virtual-clock
  // backends tick by `dt`; the window ticks with real elapsed time.
  virtual void Run(int maxFrames = -1, double dt = 1.0 / 60.0);

 protected:
  // Input phase: read the platform's events and feed EventSystem/Keyboard.
  virtual void PollInput() {}
  // Render phase: draw the loaded scenes.
  virtual void Render() {}
  // End of the frame, after deferred destruction (the window presents here).
  virtual void EndFrame() {}
  // The attached runtime; nullptr once it is gone (or before Attach).
  Runtime* runtime() const;

 private:
  Runtime* _runtime = nullptr;
  unsigned long _runtimeSerial = 0;  // tells the attached runtime from a later one at its address
  std::vector<int> _hooks;
};

}  // namespace engine
