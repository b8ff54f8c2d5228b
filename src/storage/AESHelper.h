// The text cipher of the saves: AES in CBC mode with PKCS#7 padding over UTF-8, as Base64 text.
// Saves depend on the exact derivation of Key and IV, so a build can only read saves written
// with the same key settings.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Any failure of the cipher: bad Base64, damaged or foreign cipher text, unusable key or IV.
// Messages never contain the key or IV.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AESHelper {
 public:
  AESHelper() = delete;

  // Key text (its UTF-8 bytes are the AES key: 16, 24 or 32 bytes) and IV text (16 UTF-8 bytes).
  // Set on the main thread before the first save is read; process-wide afterwards.
  static std::string Key;
  static std::string IV;

  // Repeats each text until it has 32 (key) and 16 (IV) UTF-16 units, then keeps that many.
  // Throws CipherError for an empty text (doubling it would never end) or invalid UTF-8;
  // on failure Key and IV keep their values.
  static void Initialize(std::string_view key, std::string_view iv);

  // Equal texts give equal cipher texts (one IV for every text). Throws CipherError.
  static std::string AESEncrypt(std::string_view plainStr);
  // A result is never null here, so returnNull changes nothing; errors are thrown either way.
  static std::string AESEncrypt(std::string_view plainStr, bool returnNull);

  // Throws CipherError for text that is not Base64, a length that is not whole blocks, a padding
  // that does not check (another key) or a result that is not UTF-8.
  static std::string AESDecrypt(std::string_view encryptStr);
  static std::string AESDecrypt(std::string_view encryptStr, bool returnNull);
};
