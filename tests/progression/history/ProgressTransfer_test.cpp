/*
 * Checks that progress exported from one save store as a single line of text can be read and
 * applied to another, and that unusable text changes nothing. ExportProgress seals the texts with
 * a cipher, ReadProgressExport takes them out again or names a problem, and ApplyProgressImport
 * writes them, keeping what it replaces or removes under a backup key.
 */
#include "progression/history/ProgressTransfer.h"

#include <gtest/gtest.h>

namespace progression {
namespace {

// A stand-in for the save cipher with a key: one line of letters like Base64, and text of another
// key does not decrypt.
class KeyedCipher final : public ITextCipher {
 public:
  explicit KeyedCipher(std::string key) : _key(std::move(key)) {}
  std::string Encrypt(std::string_view plain) override {
    std::string text = _key + "-";
    for (unsigned char c : plain) {
      // Two hex digits per byte keep line breaks out of the result: a line feed becomes "0a".
      text += "0123456789abcdef"[c >> 4];
      text += "0123456789abcdef"[c & 15];
    }
    return text;
  }
  std::optional<std::string> Decrypt(std::string_view text) override {
    // After the prefix an even number of digits must follow, so size less key length is odd:
    // "k1-41" gives 5 - 2 = 3. The prefix test comes first and keeps the subtraction from wrapping
    // on short text.
    if (text.substr(0, _key.size() + 1) != _key + "-" || (text.size() - _key.size()) % 2 != 1)
      return std::nullopt;
    std::string plain;
    for (std::size_t i = _key.size() + 1; i + 1 < text.size(); i += 2) {
      plain += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    }
    return plain;
  }

 private:
  std::string _key;
};

struct TransferFixture : ::testing::Test {
  KeyedCipher cipher{"k1"};
  MemoryWarningLog log;
  MemorySaveStore Progress() {
    MemorySaveStore s;
    s.SetText("Save", "k1:{\"Achievement_Points\":12}\n with a line break");
    s.SetText("OverShow", "1001|2001");
    s.SetText("Playing", "k1:{\"Playing\":true}");
    // Present but empty, which has to arrive as present and not as missing.
    s.SetText("History", "");
    s.SetInt("FatigueCount", 3);  // play energy stays with the device
    return s;
  }
};

TEST_F(TransferFixture, ExportThenImportGivesBackTheSameTexts) {
  const MemorySaveStore from = Progress();
  const std::string text = ExportProgress(from, cipher);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  MemorySaveStore to;
  to.SetText("Save", "k1:older progress");
  to.SetText("Stats", "k1:older stats");
  const ProgressImport import = ReadProgressExport("  " + text + "\n", cipher);
  ASSERT_EQ(import.problem, ImportProblem::None);
  ApplyProgressImport(to, log, import, 77);
  for (std::string_view key : kProgressKeys) {
    EXPECT_EQ(to.HasKey(key), from.HasKey(key)) << key;
    EXPECT_EQ(to.GetText(key), from.GetText(key)) << key;
  }
  EXPECT_FALSE(to.HasKey("FatigueCount"));
  // What the import replaced or removed is kept.
  EXPECT_EQ(to.GetText("Save.before-import.77"), "k1:older progress");
  EXPECT_EQ(to.GetText("Stats.before-import.77"), "k1:older stats");
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(TransferFixture, ADamagedOrForeignTextIsRefusedAndChangesNothing) {
  const std::string text = ExportProgress(Progress(), cipher);
  const auto sealed = [&](std::string_view body) { return "YH1-" + cipher.Encrypt(body); };
  // Skips the four characters "YH1-" and decrypts, so that one changed letter can be sealed again.
  // The cipher then accepts the text, and the damage has to be found in the body.
  std::string flipped = *cipher.Decrypt(text.substr(4));
  flipped[flipped.find("Achievement") + 2] = 'X';
  KeyedCipher otherKey{"k2"};
  // Five is odd, so half a byte is lost and the cipher refuses the rest.
  std::string cut = text.substr(0, text.size() - 5);
  struct Case {
    std::string text;
    ImportProblem problem;
  };
  const std::vector<Case> cases = {
      {"", ImportProblem::Empty},
      {"hello", ImportProblem::NotOurs},
      {ExportProgress(Progress(), otherKey), ImportProblem::Damaged},
      {sealed(flipped), ImportProblem::Damaged},
      {cut, ImportProblem::Damaged},
      {sealed("voyage-progress\n2\n"), ImportProblem::Newer},
      {sealed("voyage-progress\n1\nSave\n99999\nabc\n"), ImportProblem::Damaged},
      {sealed("other-program\n1\n"), ImportProblem::NotOurs},
  };
  for (const Case& c : cases) {
    const ProgressImport import = ReadProgressExport(c.text, cipher);
    EXPECT_EQ(import.problem, c.problem) << c.text;
    EXPECT_TRUE(import.values.empty());
    EXPECT_FALSE(ImportProblemTip(import.problem).empty());
    MemorySaveStore store = Progress();
    // A refused import is applied on purpose: it must leave the texts as they were.
    ApplyProgressImport(store, log, import, 1);
    EXPECT_EQ(store.texts, Progress().texts);
  }
}

}  // namespace
}  // namespace progression
