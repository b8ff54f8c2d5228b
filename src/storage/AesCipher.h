// The text cipher of the saves as an object made with its key and IV: AES in CBC mode with PKCS#7
// padding over UTF-8, as Base64 text. Whoever reads or writes a save is handed one; saves depend on
// the exact derivation of the key and IV, so only the same key texts read them back.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "progression/data/SaveStore.h"

// Any failure of the cipher: bad Base64, damaged or foreign cipher text, unusable key or IV.
// Messages never contain the key or IV.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AesCipher final : public ITextCipher {
 public:
  // Repeats each text until it has 32 (key) and 16 (IV) UTF-16 units, then keeps that many; the
  // UTF-8 bytes of the results are the AES key and IV. Throws CipherError for an empty text
  // (repeating it would never end) or invalid UTF-8.
  AesCipher(std::string_view keyText, std::string_view ivText);
  // The pair every save of the game is written with (the build's key and IV texts).
  static AesCipher Saves();
  // Key and IV bytes as they stand; a length AES cannot use fails at the first encryption.
  static AesCipher FromDerived(std::string key, std::string iv);

  // Equal texts give equal cipher texts (one IV for every text). Throws CipherError for a text
  // that is not UTF-8 or an unusable key or IV.
  std::string AESEncrypt(std::string_view plainStr) const;
  // Throws CipherError for text that is not Base64, a length that is not whole blocks, a padding
  // that does not check (another key) or a result that is not UTF-8.
  std::string AESDecrypt(std::string_view encryptStr) const;

  // As the rules and models see it: a text that does not decrypt under this key is no text.
  std::string Encrypt(std::string_view plain) override { return AESEncrypt(plain); }
  std::optional<std::string> Decrypt(std::string_view cipher) override;

  const std::string& key() const { return _key; }
  const std::string& iv() const { return _iv; }

 private:
  AesCipher() = default;

  std::string _key;
  std::string _iv;
};
