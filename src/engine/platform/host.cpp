/*
 * Carries named calls both ways between the game and the installed host. Game calls are logged and
 * go straight to the host object, while host calls wait in a queue until Pump looks up their entry
 * points and runs them. The host object, entry table, queue and call log are process-wide statics
 * built on first use, and a reset restores the desktop host and empties the rest.
 */
#include "engine/platform/host.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/globals.h"
#include "engine/platform/debug_log.h"

namespace engine {

namespace {
struct Posted {
  std::string entry, argument;
};
std::unique_ptr<HostImpl>& Impl() {
  static std::unique_ptr<HostImpl> impl = std::make_unique<DesktopHost>();
  return impl;
}
std::map<std::string, Host::EntryPoint>& Entries() {
  static std::map<std::string, Host::EntryPoint> e;
  return e;
}
std::deque<Posted>& Queue() {
  static std::deque<Posted> q;
  return q;
}
std::vector<std::string>& Calls() {
  static std::vector<std::string> c;
  return c;
}
const bool g_joinsReset = Globals::OnReset([] {
  // Installing null also empties the queue, so the queue needs no clear of its own here.
  Host::Install(nullptr);
  Entries().clear();
  Calls().clear();
});
}  // namespace

void Host::Call(const std::string& operation, const std::string& argument) {
  Calls().push_back(operation);
  Impl()->Call(operation, argument);
}
std::string Host::systemLanguage() { return Impl()->systemLanguage(); }
void Host::Launch() { Impl()->Launch(); }
void Host::RegisterEntryPoint(const std::string& name, EntryPoint entry) { Entries()[name] = std::move(entry); }
void Host::UnregisterEntryPoint(const std::string& name) { Entries().erase(name); }
void Host::Post(const std::string& entryPoint, const std::string& argument) { Queue().push_back({entryPoint, argument}); }

void Host::Pump() {
  auto& q = Queue();
  size_t n = q.size();  // calls posted while delivering wait for the next frame
  // The empty test matters when an entry point calls Install, which clears the queue before n
  // calls are done.
  for (size_t i = 0; i < n && !q.empty(); ++i) {
    Posted p = std::move(q.front());
    q.pop_front();
    auto it = Entries().find(p.entry);
    if (it == Entries().end()) {
      DebugLog::Warning("host call to unknown entry point " + p.entry);
      continue;
    }
    // A copy, because the entry point may unregister or replace itself and so destroy the stored
    // function while it runs.
    auto entry = it->second;
    entry(p.argument);
  }
}

void Host::Install(std::unique_ptr<HostImpl> impl) {
  Impl() = impl ? std::move(impl) : std::make_unique<DesktopHost>();
  // Posts still waiting are dropped, so answers from the replaced host do not reach the game.
  Queue().clear();
}
const std::vector<std::string>& Host::callLog() { return Calls(); }
void Host::ClearCallLog() { Calls().clear(); }

void DesktopHost::Call(const std::string& operation, const std::string&) {
  // A desktop has nothing to grant: report each request finished on the next frame.
  if (operation == "onCheckWriteRequest")
    Host::Post("CheckSelfReadPermissionEnd");
  else if (operation == "onCheckLocalRequest")
    Host::Post("CheckSelfLocalPermissionEnd");
}

void DesktopHost::Launch() { Host::Post("GetLanguageType", systemLanguage()); }

std::string DesktopHost::systemLanguage() {
  if (!_languageTag.empty()) return _languageTag;
  // LANG looks like zh_CN.UTF-8; hand over a tag such as "zh-CN".
  const char* lang = std::getenv("LANG");
  std::string tag = lang && *lang ? lang : "zh_CN";
  tag = tag.substr(0, tag.find('.'));
  for (auto& ch : tag)
    if (ch == '_') ch = '-';
  // Tested after the cut at the dot, so "C.UTF-8" becomes "C" and then "en-US"; an unset or empty
  // LANG has become "zh-CN" by now.
  if (tag == "C" || tag == "POSIX") tag = "en-US";
  return tag;
}

}  // namespace engine
