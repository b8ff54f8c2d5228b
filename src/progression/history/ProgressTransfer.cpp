/*
 * Packs the stored progress texts into one body of lines and puts them back after checking it.
 * ExportProgress and ReadProgressExport walk kProgressKeys in the same order, so a change to that
 * list changes the format. Reading fills a ProgressImport without touching the store, and
 * ApplyProgressImport writes it in a second step, so a text found damaged at its last line has
 * replaced nothing.
 */
#include "progression/history/ProgressTransfer.h"

#include <charconv>
#include <cstdio>

namespace progression {
namespace {

// Stays outside the encryption, so a foreign text is told apart before a decrypt is tried.
constexpr std::string_view kPrefix = "YH1-";
constexpr std::string_view kHeader = "voyage-progress";
constexpr int kVersion = 1;
// Stands where a length would. Length refuses "-", so an absent key stays distinct from a stored
// empty text, which has length 0.
constexpr std::string_view kAbsent = "-";

std::string Checksum(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  // The bytes are taken unsigned; a sign-extended one would flip the high bits of the hash as
  // well.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001B3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// Reads "<text>\n" at `at`, moving past it.
std::optional<std::string_view> Line(std::string_view body, std::size_t& at) {
  const std::size_t end = body.find('\n', at);
  // A last line without its line feed counts as missing and leaves `at` where it was.
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = body.substr(at, end - at);
  at = end + 1;
  return line;
}

std::optional<std::size_t> Length(std::string_view text) {
  std::size_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits must reach the end of the text: "12" gives 12, "12x" and "" give nothing.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

ProgressImport Refused(ImportProblem problem) {
  ProgressImport refused;
  refused.problem = problem;
  return refused;
}

}  // namespace

std::string ExportProgress(const ISaveStore& store, ITextCipher& cipher) {
  std::string body = std::string(kHeader) + '\n' + std::to_string(kVersion) + '\n';
  for (std::string_view key : kProgressKeys) {
    body += std::string(key) + '\n';
    if (store.HasKey(key)) {
      const std::string value = store.GetText(key);
      // "Save" holding "ab" becomes the lines Save, 2 and ab. The length in front lets a value
      // contain line feeds of its own.
      body += std::to_string(value.size()) + '\n' + value + '\n';
    } else {
      body += std::string(kAbsent) + '\n';
    }
  }
  body += Checksum(body) + '\n';
  return std::string(kPrefix) + cipher.Encrypt(body);
}

ProgressImport ReadProgressExport(std::string_view text, ITextCipher& cipher) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  if (text.empty()) return Refused(ImportProblem::Empty);
  if (text.substr(0, kPrefix.size()) != kPrefix) return Refused(ImportProblem::NotOurs);
  // Cut short, changed, or sealed by a build with another key: all read as damaged.
  const std::optional<std::string> plain = cipher.Decrypt(text.substr(kPrefix.size()));
  if (!plain) return Refused(ImportProblem::Damaged);
  const std::string_view body = *plain;
  std::size_t at = 0;
  // A missing line is an empty optional, which compares unequal to the expected text, so it is
  // refused here too.
  if (Line(body, at) != kHeader) return Refused(ImportProblem::NotOurs);
  const std::optional<std::string_view> version = Line(body, at);
  if (!version) return Refused(ImportProblem::Damaged);
  const std::optional<std::size_t> versionNumber = Length(*version);
  if (!versionNumber) return Refused(ImportProblem::Damaged);
  if (*versionNumber > static_cast<std::size_t>(kVersion)) return Refused(ImportProblem::Newer);
  if (*versionNumber != static_cast<std::size_t>(kVersion)) return Refused(ImportProblem::Damaged);

  ProgressImport result;
  for (std::string_view key : kProgressKeys) {
    if (Line(body, at) != key) return Refused(ImportProblem::Damaged);
    const std::optional<std::string_view> size = Line(body, at);
    if (!size) return Refused(ImportProblem::Damaged);
    if (*size == kAbsent) {
      result.values.emplace(std::string(key), std::nullopt);
      continue;
    }
    const std::optional<std::size_t> length = Length(*size);
    // The length is compared with what is left before it is added to `at`, so a huge number cannot
    // wrap around. The value must also leave room for its line feed.
    if (!length || *length > body.size() - at || at + *length >= body.size() ||
        body[at + *length] != '\n') {
      return Refused(ImportProblem::Damaged);
    }
    result.values.emplace(std::string(key), std::string(body.substr(at, *length)));
    at += *length + 1;
  }
  const std::string_view covered = body.substr(0, at);
  // Line moves `at` past the checksum first, so the second test finds text left over behind it.
  if (Line(body, at) != Checksum(covered) || at != body.size()) {
    return Refused(ImportProblem::Damaged);
  }
  return result;
}

std::string ImportProblemTip(ImportProblem problem) {
  switch (problem) {
    case ImportProblem::None: return "";
    case ImportProblem::Empty: return "请先粘贴导出的存档文字";
    case ImportProblem::NotOurs: return "这不是本游戏导出的存档";
    case ImportProblem::Damaged: return "存档文字不完整或已损坏，未做任何改动";
    case ImportProblem::Newer: return "这份存档来自更新的版本，请先更新游戏";
  }
  return "";
}

void ApplyProgressImport(ISaveStore& store, IWarningLog& log, const ProgressImport& import,
                         std::int64_t stamp) {
  if (import.problem != ImportProblem::None) return;
  for (const auto& [key, value] : import.values) {
    if (store.HasKey(key)) {
      const std::string current = store.GetText(key);
      // An unchanged text is left alone and makes no backup. A key the import has as absent does
      // not match here, so its current text is backed up before the delete.
      if (value && *value == current) continue;
      const std::string backup =
          FreeBackupKey(store, key + ".before-import." + std::to_string(stamp));
      store.SetText(backup, current);
      log.Warning("the progress \"" + key + "\" replaced by an import is kept under \"" + backup +
                  "\"");
    }
    if (value) {
      store.SetText(key, *value);
    } else {
      store.DeleteKey(key);
    }
  }
}

}  // namespace progression
