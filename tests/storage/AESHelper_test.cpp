#include "storage/AESHelper.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CleanStateTest.h"

namespace {

// Every test starts from the game's usual pair: an 8-character key and a 7-character IV.
class AESHelperTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override { AESHelper::Initialize("Sa1lW1nd", "Tide7Go"); }
};

bool IsBase64Text(const std::string& text) {
  return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
         std::string::npos;
}

TEST_F(AESHelperTest, InitializeRepeatsShortTextsAndCutsLongOnes) {
  struct Case {
    std::string key, iv, expectedKey, expectedIv;
  };
  const std::vector<Case> cases = {
      {"Sa1lW1nd", "Tide7Go", "Sa1lW1ndSa1lW1ndSa1lW1ndSa1lW1nd", "Tide7GoTide7GoTi"},
      {"0123456789abcdef0123456789ABCDEF", "0123456789abcdef", "0123456789abcdef0123456789ABCDEF",
       "0123456789abcdef"},
      {"0123456789abcdef0123456789ABCDEF+-*/=<>!", "0123456789abcdefXYZW", "0123456789abcdef0123456789ABCDEF",
       "0123456789abcdef"},
      {"k", "v", std::string(32, 'k'), std::string(16, 'v')},
  };
  for (const Case& c : cases) {
    AESHelper::Initialize(c.key, c.iv);
    EXPECT_EQ(AESHelper::Key, c.expectedKey) << c.key;
    EXPECT_EQ(AESHelper::IV, c.expectedIv) << c.iv;
  }
}

TEST_F(AESHelperTest, InitializeCountsUtf16Units) {
  std::string twoUnits;
  for (int i = 0; i < 16; ++i) twoUnits += "密钥";
  AESHelper::Initialize("密钥", "iv");
  EXPECT_EQ(AESHelper::Key, twoUnits);

  // "a😀" is three units; the 32nd unit falls inside the pair, which leaves a lone surrogate.
  std::string cut;
  for (int i = 0; i < 10; ++i) cut += "a😀";
  cut += "a\uFFFD";
  AESHelper::Initialize("a😀", "iv");
  EXPECT_EQ(AESHelper::Key, cut);
}

TEST_F(AESHelperTest, InitializeRejectsEmptyOrBrokenTextsAndKeepsThePair) {
  const std::string key = AESHelper::Key;
  const std::string iv = AESHelper::IV;
  EXPECT_THROW(AESHelper::Initialize("", "iv"), CipherError);
  EXPECT_THROW(AESHelper::Initialize("key", ""), CipherError);
  EXPECT_THROW(AESHelper::Initialize("\xC3", "iv"), CipherError);
  EXPECT_EQ(AESHelper::Key, key);
  EXPECT_EQ(AESHelper::IV, iv);
}

TEST_F(AESHelperTest, CipherTextLengthFollowsTheBlocks) {
  struct Case {
    std::string plain;
    std::size_t base64Length;
  };
  const std::vector<Case> cases = {
      {"", 24},                        // padding alone fills one block
      {"fifteen bytes!!", 24},         // 15 bytes: one block
      {"sixteen bytes!!!", 44},        // 16 bytes: a second, full padding block
      {"一二三四五", 24},              // 15 UTF-8 bytes
      {"一二三四五六", 44},            // 18 UTF-8 bytes
      {std::string(200, 'x'), 280},    // 208 bytes, still one line
  };
  for (const Case& c : cases) {
    const std::string cipher = AESHelper::AESEncrypt(c.plain);
    EXPECT_EQ(cipher.size(), c.base64Length) << c.plain;
    EXPECT_TRUE(IsBase64Text(cipher)) << cipher;
    EXPECT_EQ(AESHelper::AESDecrypt(cipher), c.plain);
  }
}

TEST_F(AESHelperTest, MatchesAes256CbcWithPkcs7) {
  // Reference values from the openssl command line with the derived key and IV.
  EXPECT_EQ(AESHelper::AESEncrypt(""), "mrwTVgC9lCOJEepW4XGjhA==");
  EXPECT_EQ(AESHelper::AESEncrypt(R"({"天数":5,"里程":1200})"), "jlI+hrKVjw/omeleYErPNkATcq4e6gw6v5ov3KBXQbU=");
  EXPECT_EQ(AESHelper::AESDecrypt("jlI+hrKVjw/omeleYErPNkATcq4e6gw6v5ov3KBXQbU="), R"({"天数":5,"里程":1200})");
}

TEST_F(AESHelperTest, RoundTripsChineseAndEmojiText) {
  const std::string plain = R"({"健康":80,"体力":65,"物资":40,"航行日志":"风暴过后，船只继续向东 ⛵🌊"})";
  EXPECT_EQ(AESHelper::AESDecrypt(AESHelper::AESEncrypt(plain)), plain);
}

TEST_F(AESHelperTest, TextFromAnotherKeyFails) {
  const std::string cipher = AESHelper::AESEncrypt(R"({"day":12,"mileage":4300})");
  for (const char* otherKey : {"Sa1lW1nD", "sa1lw1nd", "another-key", "0123456789abcdef0123456789ABCDEF"}) {
    AESHelper::Initialize(otherKey, "Tide7Go");
    EXPECT_THROW(AESHelper::AESDecrypt(cipher), CipherError) << otherKey;
  }
}

TEST_F(AESHelperTest, TextThatIsNotCipherTextFails) {
  const std::string valid = AESHelper::AESEncrypt("save");
  const std::vector<std::string> inputs = {
      "",                                  // no block at all
      "abc",                               // length not a multiple of four
      "@@@@@@@@@@@@@@@@@@@@@@@@",          // outside the alphabet
      valid.substr(0, 20) + "A=AA",        // '=' inside the text
      valid.substr(0, 21) + "===",         // three padding characters
      valid + "\n",                        // line break
      " " + valid,                         // leading blank
      "c2F2ZQ==",                          // Base64, but 4 bytes: not a whole block
      valid.substr(0, 22) + "==" + valid,  // padding in the middle of two blocks
  };
  for (const std::string& input : inputs) {
    EXPECT_THROW(AESHelper::AESDecrypt(input), CipherError) << '"' << input << '"';
  }
}

TEST_F(AESHelperTest, EqualsSignInPlaceOfALetterFails) {
  // OpenSSL's block decoder reads '=' as zero bits, like 'A': unchecked, the altered text would
  // decrypt to the original.
  std::string cipher;
  for (int i = 0; cipher.find('A') >= cipher.size() - 2; ++i) cipher = AESHelper::AESEncrypt("save" + std::to_string(i));
  cipher[cipher.find('A')] = '=';
  EXPECT_THROW(AESHelper::AESDecrypt(cipher), CipherError) << cipher;
}

TEST_F(AESHelperTest, KeyAndIvOfLengthsAesRejectsFail) {
  AESHelper::Key = std::string(20, 'k');
  EXPECT_THROW(AESHelper::AESEncrypt("x"), CipherError);
  AESHelper::Initialize("密钥", "Tide7Go");  // 32 units but 96 bytes
  EXPECT_THROW(AESHelper::AESEncrypt("x"), CipherError);
  AESHelper::Initialize("Sa1lW1nd", "Tide7Go");
  AESHelper::IV = "short";
  EXPECT_THROW(AESHelper::AESEncrypt("x"), CipherError);
}

TEST_F(AESHelperTest, TextThatIsNotUtf8IsRefused) {
  // Stray byte, cut sequence, overlong form, encoded surrogate, beyond U+10FFFF.
  for (const char* text : {"\xFF\xFE", "ok\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_THROW(AESHelper::AESEncrypt(text), CipherError) << text;
  }
}

// As the saves see it: a text of another key, or no cipher text at all, is no text.
TEST_F(AESHelperTest, TextCipherGivesNothingForWhatItCannotRead) {
  AesCipher cipher("Sa1lW1nd", "Tide7Go");
  const std::string save = cipher.Encrypt("{\"All_Points\":3}");
  EXPECT_EQ(cipher.Decrypt(save), "{\"All_Points\":3}");
  EXPECT_EQ(cipher.Decrypt("not base64 at all!"), std::nullopt);
  AesCipher other("An0therK", "An0therI");
  EXPECT_EQ(other.Decrypt(save), std::nullopt);
}

// A cipher object keeps the pair it was made with, whatever the face is set to later, and writes
// what the face writes under the same pair.
TEST_F(AESHelperTest, ACipherObjectKeepsItsOwnPair) {
  const AesCipher cipher("Sa1lW1nd", "Tide7Go");
  EXPECT_EQ(cipher.key(), AESHelper::Key);
  EXPECT_EQ(cipher.iv(), AESHelper::IV);
  const std::string text = R"({"天数":5,"里程":1200})";
  EXPECT_EQ(cipher.AESEncrypt(text), AESHelper::AESEncrypt(text));
  AESHelper::Initialize("another-key", "another-iv");
  EXPECT_EQ(cipher.AESEncrypt(text), "jlI+hrKVjw/omeleYErPNkATcq4e6gw6v5ov3KBXQbU=");
  EXPECT_THROW(AesCipher("", "Tide7Go"), CipherError);
}

}  // namespace
