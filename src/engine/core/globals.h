// Globals: the one place that knows how to put every piece of process-wide state back to the value a
// fresh process starts with (static actions, hooks, singletons, installed services, flags). Each
// global registers its own reset right beside its definition, so a new global joins by adding one
// line there; tests call ResetAll before and after each case.
// Header-only on purpose: a target that links no engine library (the data tables) can join too.
#pragma once

#include <mutex>
#include <vector>

namespace engine {

class Globals {
 public:
  using Reset = void (*)();

  // Adds a reset. Returns true so it can initialise a static that sits beside the state it resets:
  //   static inline const bool _joinsReset = engine::Globals::OnReset([] { Flag = false; });
  // State made lazily (a template's singleton) registers when it is first made.
  static bool OnReset(Reset reset) {
    std::lock_guard lock(Registry().mutex);
    Registry().resets.push_back(reset);
    return true;
  }

  // Runs every reset in the order they were added. Meant for the moments nothing is running: between
  // tests, with no runtime alive.
  static void ResetAll() {
    std::vector<Reset> resets;
    {
      std::lock_guard lock(Registry().mutex);
      resets = Registry().resets;  // a reset may register another (a singleton it touches)
    }
    for (Reset reset : resets) reset();
  }

 private:
  struct List {
    std::mutex mutex;
    std::vector<Reset> resets;
  };
  // A function-local static: ready before any other static registers, whatever the link order.
  static List& Registry() {
    static List list;
    return list;
  }
};

}  // namespace engine
