// The whole progress as one text a player can carry to another device or browser: the skill tree
// and achievements ("Save", "OverShow"), a voyage under way ("Playing"), the history and the
// statistics. The stored texts are copied as they are, so an import gives back the same bytes;
// the whole is versioned, checksummed and encrypted with the save cipher.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "progression/data/SaveStore.h"

namespace progression {

inline constexpr std::array<std::string_view, 5> kProgressKeys = {"Save", "OverShow", "Playing",
                                                                  "History", "Stats"};

std::string ExportProgress(const ISaveStore& store, ITextCipher& cipher);

enum class ImportProblem { None, Empty, NotOurs, Damaged, Newer };

struct ProgressImport {
  ImportProblem problem = ImportProblem::None;
  // Each progress key with its text, or nothing where the exporting store had none.
  std::map<std::string, std::optional<std::string>, std::less<>> values;
};

// Reads an exported text; with any problem `values` is empty and nothing may be applied.
ProgressImport ReadProgressExport(std::string_view text, ITextCipher& cipher);

// The tip for an import that is refused (empty for None).
std::string ImportProblemTip(ImportProblem problem);

// Replaces the progress with the import's. Every text it replaces or removes is kept first under
// "<key>.before-import.<stamp>" (a warning names it), so nothing is lost.
void ApplyProgressImport(ISaveStore& store, IWarningLog& log, const ProgressImport& import,
                         std::int64_t stamp);

}  // namespace progression
