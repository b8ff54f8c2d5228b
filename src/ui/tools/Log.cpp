/*
 * Writes each log line to stderr with its level in square brackets when VOYAGE_LOG_FACADE is on,
 * and compiles to empty functions otherwise.
 */
#include "ui/tools/Log.h"

#if VOYAGE_LOG_FACADE
#include <algorithm>
#include <cstdio>

namespace {

// A string_view need not end in a null character, so its length goes in as the precision.
void Write(const char* level, std::string_view text) {
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
}

int Channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void Log::Debug(std::string_view text) { Write("debug", text); }

void Log::Debug(std::string_view text, LogColor colour) {
  std::fprintf(stderr, "\x1b[38;2;%d;%d;%dm[debug] %.*s\x1b[0m\n", Channel(colour.r), Channel(colour.g),
               Channel(colour.b), static_cast<int>(text.size()), text.data());
}

void Log::Info(std::string_view text) { Write("info", text); }

void Log::Error(std::string_view text) { Write("error", text); }

#else

// Shipped configuration: the callers still build their texts, the facade drops them.
void Log::Debug(std::string_view) {}
void Log::Debug(std::string_view, LogColor) {}
void Log::Info(std::string_view) {}
void Log::Error(std::string_view) {}

#endif
