// Host: the message mechanism between the game and the platform host (the Android activity on a
// phone). The game calls named host operations; the host calls named entry points of the game,
// always delivered on the main thread at the start of a later frame. The desktop host answers the
// two permission requests itself and reports the system language.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HostImpl {
 public:
  virtual ~HostImpl() = default;
  // A game-to-host call; the host may answer with Host::Post.
  virtual void Call(const std::string& operation, const std::string& argument) = 0;
  virtual std::string systemLanguage() = 0;
  // The process has opened its first scene: a host that reports things at launch does it now.
  virtual void Launch() {}
};

class Host {
 public:
  using EntryPoint = std::function<void(const std::string& argument)>;

  static void Call(const std::string& operation, const std::string& argument = "");
  static std::string systemLanguage();
  // Tells the host the game has launched (the desktop host then reports the system language).
  static void Launch();
  // Entry points the host may call; a later registration under the same name replaces the first.
  static void RegisterEntryPoint(const std::string& name, EntryPoint entry);
  static void UnregisterEntryPoint(const std::string& name);
  // Queues a host-to-game call for the next delivery.
  static void Post(const std::string& entryPoint, const std::string& argument = "");
  // Delivers the calls posted before this frame (the runtime calls it in its input phase).
  static void Pump();
  // Replaces the host (tests); nullptr restores the desktop host.
  static void Install(std::unique_ptr<HostImpl> impl);
  // The name of each call made so far, for tests and the debug console.
  static const std::vector<std::string>& callLog();
  static void ClearCallLog();
};

// The desktop stand-in for the Android activity: it answers the two permission requests itself and,
// at launch, calls GetLanguageType with the system language (LANG, or the tag it was given).
class DesktopHost final : public HostImpl {
 public:
  DesktopHost() = default;
  explicit DesktopHost(std::string languageTag) : _languageTag(std::move(languageTag)) {}
  void Call(const std::string& operation, const std::string& argument) override;
  std::string systemLanguage() override;
  void Launch() override;

 private:
  std::string _languageTag;  // empty: from the environment
};

}  // namespace engine
