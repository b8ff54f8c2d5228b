/*
 * Writes a log line to stderr while the echo is on, then hands it to the registered sinks in the
 * order they were added; LogCapture is one such sink, registered from its construction to its
 * destruction.
 */
#include "engine/platform/debug_log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/globals.h"

namespace engine {

namespace {
struct SinkEntry {
  int id;
  DebugLog::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
bool g_echo = true;
int g_nextSink = 0;
// Sinks belong to their owners (LogCapture removes its own), so only the echo goes back.
const bool g_joinsReset = Globals::OnReset([] { g_echo = true; });
}  // namespace

void DebugLog::Write(LogLevel level, const std::string& line) {
  if (g_echo) {
    const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    std::fprintf(stderr, "%s%s\n", tag, line.c_str());
  }
  auto sinks = Sinks();  // a sink may remove itself
  for (auto& s : sinks) s.sink(level, line);
}

int DebugLog::AddSink(Sink sink) {
  // Ids start at 1 and keep counting across resets, so an old id does not remove a later sink.
  Sinks().push_back({++g_nextSink, std::move(sink)});
  return g_nextSink;
}

void DebugLog::RemoveSink(int id) {
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void DebugLog::SetEcho(bool on) { g_echo = on; }

LogCapture::LogCapture() {
  _id = DebugLog::AddSink([this](LogLevel, const std::string& line) { _lines.push_back(line); });
}

// The sink holds this object's address, so it has to go before _lines does.
LogCapture::~LogCapture() { DebugLog::RemoveSink(_id); }

bool LogCapture::Contains(const std::string& text) const {
  // The text must lie within one stored line; levels are not kept.
  return std::any_of(_lines.begin(), _lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
