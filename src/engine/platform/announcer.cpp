/*
 * Keeps a first-in, first-out queue of texts: Say appends, Take removes the oldest, and a reset
 * through Globals empties it.
 */
#include "engine/platform/announcer.h"

#include <deque>

#include "engine/core/globals.h"

namespace engine {

namespace {

constexpr std::size_t kKept = 16;  // a reader that is not listening misses only old news

std::deque<std::string>& Waiting() {
  static std::deque<std::string> texts;
  return texts;
}
const bool g_joinsReset = Globals::OnReset([] { Waiting().clear(); });

}  // namespace

void Announcer::Say(std::string text) {
  if (text.empty()) return;
  auto& waiting = Waiting();
  // Only Say adds, one text at a time, so the size cannot pass kKept and equality is enough.
  if (waiting.size() == kKept) waiting.pop_front();
  waiting.push_back(std::move(text));
}

std::string Announcer::Take() {
  auto& waiting = Waiting();
  if (waiting.empty()) return {};
  std::string text = std::move(waiting.front());
  waiting.pop_front();
  return text;
}

}  // namespace engine
