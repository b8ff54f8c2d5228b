/*
 * Forwards both directions to AESHelper, turning a CipherError into nullopt on decryption while
 * encryption lets it through.
 */
#include "storage/AesTextCipher.h"

#include "storage/AESHelper.h"

std::string AesTextCipher::Encrypt(std::string_view plain) { return AESHelper::AESEncrypt(plain); }

std::optional<std::string> AesTextCipher::Decrypt(std::string_view cipher) {
  try {
    return AESHelper::AESDecrypt(cipher);
  } catch (const CipherError&) {
    return std::nullopt;
  }
}
