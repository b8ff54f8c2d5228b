// Announcer: short texts for a screen reader — a tip, the day's summary, the control the keyboard
// focus moved to. The browser page reads them into an ARIA live region; elsewhere they are only
// kept (the newest few), so nothing grows while nobody listens.
#pragma once

#include <string>

namespace engine {

class Announcer {
 public:
  static void Say(std::string text);
  // The oldest text not yet taken, or "" when none is waiting.
  static std::string Take();
};

}  // namespace engine
