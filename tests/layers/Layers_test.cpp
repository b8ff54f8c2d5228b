// The layers of src/, written once: every #include under src/ that names a file of a layer above
// its own fails here with the file and line. Lowest first; a layer may include its own folder and
// any layer of a lower rank, and an engine-free layer only engine-free ones. Small pieces that lower
// folders call sit in layers of their own, below their callers (ui/tools, ui/singletons,
// startup/pages); storage's files sit below them, its bundle loaders (storage/bundles) above.
// A folder under src/ with no row here fails too, so a new one gets its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string_view folder;
  int rank;
  bool engineFree;  // the rules and models: nothing of the engine, nothing of the screens
};

constexpr Layer kLayers[] = {
    {"engine", 0, false},
    {"progression/data", 1, true},
    {"progression/skilltree", 2, true},
    {"progression/achievements", 3, true},
    {"progression/history", 3, true},
    {"game/rules", 3, true},
    {"storage", 4, false},
    {"ui/tools", 5, false},
    {"ui/singletons", 6, false},
    {"storage/bundles", 7, false},
    {"ui", 8, false},
    {"startup/pages", 9, false},
    {"audio", 10, false},
    {"channel", 11, false},
    {"ads", 12, false},
    {"progression/screens", 13, false},
    {"game", 14, false},
    {"startup", 15, false},
    {"scenes", 16, false},
    {"app", 17, false},
};

const fs::path kSrc = VOYAGE_SOURCE_DIR "/src";

// The layer of a path relative to src/: the longest folder of the table it lies in.
const Layer* LayerOf(const std::string& relative) {
  const Layer* best = nullptr;
  for (const Layer& layer : kLayers) {
    const std::string prefix = std::string(layer.folder) + "/";
    if (relative.compare(0, prefix.size(), prefix) == 0 && (!best || layer.folder.size() > best->folder.size()))
      best = &layer;
  }
  return best;
}

bool MayInclude(const Layer& from, const Layer& to) {
  if (&from == &to) return true;
  if (from.engineFree && !to.engineFree) return false;
  return to.rank < from.rank;
}

struct Include {
  std::string file;  // relative to src/
  int line;
  std::string target;  // relative to src/, the file it resolves to
};

std::vector<fs::path> Sources() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  return files;
}

std::string Relative(const fs::path& path) { return fs::relative(path, kSrc).generic_string(); }

// Quoted includes that name a file under src/, found beside the includer first, then from src/.
std::vector<Include> Includes(const fs::path& file, const std::regex& form) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, form)) continue;
    for (const fs::path& candidate : {file.parent_path() / m[1].str(), kSrc / m[1].str()}) {
      if (fs::is_regular_file(candidate)) {
        found.push_back({Relative(file), line, Relative(fs::weakly_canonical(candidate))});
        break;
      }
    }
  }
  return found;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwn) {
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::size_t checked = 0;
  for (const fs::path& file : Sources()) {
    const std::string relative = Relative(file);
    const Layer* from = LayerOf(relative);
    if (!from) {
      ADD_FAILURE() << "src/" << relative << " lies in no layer: give its folder a row in kLayers";
      continue;
    }
    for (const Include& include : Includes(file, quoted)) {
      ++checked;
      const Layer* to = LayerOf(include.target);
      if (to && MayInclude(*from, *to)) continue;
      ADD_FAILURE() << "src/" << include.file << ":" << include.line << " (" << from->folder << ") includes "
                    << include.target << " (" << (to ? to->folder : "no layer") << ")";
    }
  }
  EXPECT_GT(checked, 0u) << "no includes found under " << kSrc;
}

// nlohmann/json and CLI11 cost seconds per translation unit: they stay in .cpp files.
TEST(Layers, NoHeaderIncludesTheHeavyLibraries) {
  const std::regex heavy(R"(^\s*#\s*include\s*<(nlohmann/|CLI/)[^>]*>)");
  for (const fs::path& file : Sources()) {
    if (file.extension() != ".h") continue;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      if (std::regex_search(text, heavy)) ADD_FAILURE() << "src/" << Relative(file) << ":" << line << " " << text;
    }
  }
}

// The table's own logic, on made-up paths: a wrong row would let every include through.
TEST(Layers, TheTableOrdersAsWritten) {
  const auto allowed = [](const char* from, const char* to) {
    return MayInclude(*LayerOf(from), *LayerOf(to));
  };
  EXPECT_TRUE(allowed("game/GameController.cpp", "game/rules/VoyageRules.h"));
  EXPECT_TRUE(allowed("game/rules/Day.cpp", "progression/data/DataPool.h"));
  EXPECT_FALSE(allowed("game/rules/Day.cpp", "engine/core/globals.h"));
  EXPECT_FALSE(allowed("progression/data/DataPool.cpp", "engine/core/globals.h"));
  EXPECT_FALSE(allowed("game/rules/Day.cpp", "progression/history/VoyageHistory.h"));
  EXPECT_FALSE(allowed("storage/FileTool.cpp", "ui/UIBase.h"));
  EXPECT_FALSE(allowed("storage/FileTool.cpp", "ui/tools/Log.h"));
  EXPECT_FALSE(allowed("storage/ApplicationConst.cpp", "ui/singletons/MonoSingle.h"));
  EXPECT_TRUE(allowed("storage/bundles/ReadAssetbundle.h", "ui/singletons/MonoSingle.h"));
  EXPECT_TRUE(allowed("storage/bundles/FileToolBundles.cpp", "storage/FileTool.h"));
  EXPECT_FALSE(allowed("storage/FileTool.cpp", "storage/bundles/ReadAssetbundle.h"));
  EXPECT_FALSE(allowed("engine/core/node.h", "ui/tools/Log.h"));
  EXPECT_TRUE(allowed("ui/UIBase.cpp", "ui/tools/Log.h"));
  EXPECT_FALSE(allowed("channel/TaptapLogin.cpp", "startup/StartInitSequence.h"));
  EXPECT_TRUE(allowed("channel/TaptapLogin.cpp", "startup/pages/YinsiShow.h"));
  EXPECT_EQ(LayerOf("tools/sim/main.cpp"), nullptr);
}

}  // namespace
