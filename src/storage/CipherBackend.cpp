/*
 * Runs AES-CBC and Base64 through mbedTLS for the text cipher. Each call stands alone: it sets up
 * its own context, works into a buffer sized for the worst case and cuts that to the length the
 * library reports. A nonzero result from the library becomes a CipherError, so callers never see
 * mbedTLS codes.
 */
#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>

#include "storage/AesCipher.h"
#include "storage/CipherBackend.h"

namespace cipher_backend {

namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

mbedtls_cipher_type_t CipherForKey(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return MBEDTLS_CIPHER_AES_128_CBC;
    case 24: return MBEDTLS_CIPHER_AES_192_CBC;
    // Any other length lands on AES-256 too; mbedTLS then refuses a key whose bit count does not
    // fit, which ends in the set-up error.
    default: return MBEDTLS_CIPHER_AES_256_CBC;
  }
}

// Ties the library's context to a scope, so it is freed on the throwing paths as well. Copying is
// forbidden because two owners would free the same internals.
struct Context {
  mbedtls_cipher_context_t value;
  Context() { mbedtls_cipher_init(&value); }
  ~Context() { mbedtls_cipher_free(&value); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};

constexpr std::size_t kBlockBytes = 16;

}  // namespace

std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  Context context;
  const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(CipherForKey(key.size()));
  if (!info || mbedtls_cipher_setup(&context.value, info) != 0 ||
      mbedtls_cipher_setkey(&context.value, Bytes(key), static_cast<int>(key.size() * 8),
                            encrypt ? MBEDTLS_ENCRYPT : MBEDTLS_DECRYPT) != 0 ||
      mbedtls_cipher_set_padding_mode(&context.value, MBEDTLS_PADDING_PKCS7) != 0) {
    throw CipherError("the cipher could not be set up");
  }
  // PKCS#7 adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input become 32, and 20
  // also become 32. Decrypting only shrinks the text.
  std::string output(input.size() + kBlockBytes, '\0');
  std::size_t written = 0;
  const int result = mbedtls_cipher_crypt(&context.value, Bytes(iv), iv.size(), Bytes(input), input.size(),
                                          Bytes(output), &written);
  if (result != 0) {
    throw CipherError(encrypt ? "the cipher failed" : "the cipher text does not decrypt under this key");
  }
  output.resize(written);
  return output;
}

std::string Base64Encode(std::string_view bytes) {
  // Three bytes become four letters, rounded up, plus one for the zero mbedTLS writes at the end.
  // For 16 bytes that is 4 * 6 + 1 = 25; the reported length is 24, so the resize drops the zero.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  std::size_t length = 0;
  if (mbedtls_base64_encode(Bytes(text), text.size(), &length, Bytes(bytes), bytes.size()) != 0) {
    throw CipherError("the cipher failed");
  }
  text.resize(length);
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string bytes(text.size() / 4 * 3, '\0');
  std::size_t length = 0;
  if (mbedtls_base64_decode(Bytes(bytes), bytes.size(), &length, Bytes(text), text.size()) != 0) {
    throw CipherError("the cipher text is not Base64");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace cipher_backend
