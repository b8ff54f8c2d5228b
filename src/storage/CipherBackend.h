// The cryptography under AesCipher, mbedTLS's in every build (CipherBackend.cpp), so a save moves
// between the browser and the desktop byte for byte.
// Callers have checked the key (16, 24 or 32 bytes), the IV (16 bytes) and the Base64 text.
#pragma once

#include <string>
#include <string_view>

namespace cipher_backend {

// AES-CBC with PKCS#7 padding. Throws CipherError, e.g. for a padding that does not check.
std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt);

// Standard Base64 with '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// `text` is canonical Base64 (whole quads, letters of the standard alphabet, '=' only at the end).
std::string Base64Decode(std::string_view text);

}  // namespace cipher_backend
