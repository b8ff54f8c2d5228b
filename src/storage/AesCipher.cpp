#include "storage/AesCipher.h"

#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "storage/CipherBackend.h"

namespace {

constexpr std::size_t kKeyUnits = 32;
constexpr std::size_t kIvUnits = 16;
constexpr std::size_t kBlockBytes = 16;

// One code point of a UTF-8 text: where its bytes are and how many UTF-16 units it takes.
struct CodePoint {
  std::size_t offset;
  std::size_t length;
  std::size_t units;
};

// Decodes the code point starting at `offset`; none for malformed UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included).
std::optional<CodePoint> NextCodePoint(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(offset);
  if (lead < 0x80) return CodePoint{offset, 1, 1};
  // Length, payload bits of the lead byte and smallest value of each multi-byte form.
  struct Form {
    unsigned char first, last, mask;
    std::size_t length;
    char32_t minimum;
  };
  static constexpr Form kForms[] = {{0xC2, 0xDF, 0x1F, 2, 0x80}, {0xE0, 0xEF, 0x0F, 3, 0x800}, {0xF0, 0xF4, 0x07, 4, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    if (lead >= candidate.first && lead <= candidate.last) form = &candidate;
  }
  if (!form) return std::nullopt;
  const std::size_t length = form->length;
  const char32_t minimum = form->minimum;
  char32_t value = lead & form->mask;
  if (offset + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(offset + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return CodePoint{offset, length, value >= 0x10000 ? 2u : 1u};
}

std::optional<std::vector<CodePoint>> CodePoints(std::string_view text) {
  std::vector<CodePoint> points;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::optional<CodePoint> point = NextCodePoint(text, offset);
    if (!point) return std::nullopt;
    points.push_back(*point);
    offset += point->length;
  }
  return points;
}

// The first `units` UTF-16 units of `text` doubled until it is long enough, which is the same
// as repeating it. A pair cut in half leaves a lone surrogate, which UTF-8 writes as U+FFFD.
std::string Derive(std::string_view text, std::size_t units, const char* what) {
  const std::optional<std::vector<CodePoint>> points = CodePoints(text);
  if (!points) throw CipherError(std::string("the cipher ") + what + " text is not UTF-8");
  if (points->empty()) throw CipherError(std::string("the cipher ") + what + " text is empty");
  std::string derived;
  for (std::size_t taken = 0, i = 0; taken < units; ++i) {
    const CodePoint& point = (*points)[i % points->size()];
    if (taken + point.units > units) {
      derived += "\xEF\xBF\xBD";
      break;
    }
    derived.append(text.substr(point.offset, point.length));
    taken += point.units;
  }
  return derived;
}

// Walks the text without collecting its code points: every save passes through here twice.
bool IsUtf8(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) {
      ++offset;
      continue;
    }
    const std::optional<CodePoint> point = NextCodePoint(text, offset);
    if (!point) return false;
    offset += point->length;
  }
  return true;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Only canonical Base64 reaches the backend: whole quads, letters, at most two '=' at the end.
std::string FromBase64(std::string_view text) {
  std::size_t padding = 0;
  bool wellFormed = text.size() % 4 == 0 && text.size() <= static_cast<std::size_t>(INT_MAX);
  for (std::size_t i = 0; wellFormed && i < text.size(); ++i) {
    if (text[i] == '=') {
      ++padding;
    } else {
      wellFormed = IsBase64Letter(text[i]) && padding == 0;
    }
  }
  if (!wellFormed || padding > 2) throw CipherError("the cipher text is not Base64");
  return cipher_backend::Base64Decode(text);
}

// AES-CBC with PKCS#7 padding under `key` and `iv`.
std::string Crypt(std::string_view input, const std::string& key, const std::string& iv, bool encrypt) {
  const std::size_t keyBytes = key.size();
  if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) {
    throw CipherError("the cipher key must be 16, 24 or 32 UTF-8 bytes, not " + std::to_string(keyBytes));
  }
  if (iv.size() != kBlockBytes) {
    throw CipherError("the cipher IV must be 16 UTF-8 bytes, not " + std::to_string(iv.size()));
  }
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockBytes) throw CipherError("text too long to encrypt");
  return cipher_backend::AesCbc(input, key, iv, encrypt);
}

}  // namespace

AesCipher::AesCipher(std::string_view keyText, std::string_view ivText)
    : _key(Derive(keyText, kKeyUnits, "key")), _iv(Derive(ivText, kIvUnits, "IV")) {}

AesCipher AesCipher::Saves() { return AesCipher(build_settings::kAesGameKey, build_settings::kAesGameIv); }

AesCipher AesCipher::FromDerived(std::string key, std::string iv) {
  AesCipher cipher;
  cipher._key = std::move(key);
  cipher._iv = std::move(iv);
  return cipher;
}

std::string AesCipher::AESEncrypt(std::string_view plainStr) const {
  if (!IsUtf8(plainStr)) throw CipherError("the text to encrypt is not UTF-8");
  return cipher_backend::Base64Encode(Crypt(plainStr, _key, _iv, true));
}

std::string AesCipher::AESDecrypt(std::string_view encryptStr) const {
  const std::string cipherBytes = FromBase64(encryptStr);
  if (cipherBytes.empty() || cipherBytes.size() % kBlockBytes != 0) {
    throw CipherError("the cipher text is not a whole number of 16-byte blocks");
  }
  std::string plain = Crypt(cipherBytes, _key, _iv, false);
  if (!IsUtf8(plain)) throw CipherError("the cipher text does not decrypt to UTF-8 text under this key");
  return plain;
}

std::optional<std::string> AesCipher::Decrypt(std::string_view cipher) {
  try {
    return AESDecrypt(cipher);
  } catch (const CipherError&) {
    return std::nullopt;
  }
}
