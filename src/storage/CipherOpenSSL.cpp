/*
 * Does AES-CBC and Base64 through OpenSSL's EVP calls, behind the same three functions the header
 * declares. Encryption and decryption share one path: set up, update, finish, then cut the buffer
 * to the bytes written. A failing cipher step becomes a CipherError.
 */
#include <openssl/evp.h>

#include <memory>

#include "storage/AesCipher.h"
#include "storage/CipherBackend.h"

namespace cipher_backend {

namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherForKey(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    default: return EVP_aes_256_cbc();
  }
}

// Lets unique_ptr release the context with OpenSSL's own function, also when a later step throws.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

constexpr std::size_t kBlockBytes = 16;

}  // namespace

std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  // Only pointers to the key and IV go in, without lengths: OpenSSL reads 16 bytes of IV and as
  // many key bytes as the chosen cipher takes. Both lengths must therefore be right before this
  // call.
  if (!context ||
      EVP_CipherInit_ex(context.get(), CipherForKey(key.size()), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
    throw CipherError("the cipher could not be set up");
  }
  std::string output(input.size() + kBlockBytes, '\0');
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input), static_cast<int>(input.size())) != 1) {
    throw CipherError("the cipher failed");
  }
  // The last block is written here, behind what the update wrote. Encrypting 20 bytes gives 16
  // from the update and 16 from this step; when decrypting, this is where the padding is checked,
  // so a wrong key usually shows up here.
  if (EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &last) != 1) {
    throw CipherError(encrypt ? "the cipher failed" : "the cipher text does not decrypt under this key");
  }
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

std::string Base64Encode(std::string_view bytes) {
  // The extra byte is for the closing zero that EVP_EncodeBlock writes but does not count in its
  // result.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// OpenSSL's block decoder counts the padding as data: those bytes are cut off after.
std::string Base64Decode(std::string_view text) {
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  if (length < 0) throw CipherError("the cipher text is not Base64");
  // For 16 bytes stored as 24 letters ending in "==", the decoder returns 18, and taking off 2
  // leaves the true 16.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace cipher_backend
