// The cipher's static face: the process-wide key and IV and the two operations over them, each
// an AesCipher of the pair set now. Code that saves is handed an AesCipher instead; this face
// serves what reads a save with the pair a program set.
#pragma once

#include <string>
#include <string_view>

#include "storage/AesCipher.h"

class AESHelper {
 public:
  AESHelper() = delete;

  // The derived key and IV (their UTF-8 bytes are the AES key, 16, 24 or 32 bytes, and IV,
  // 16 bytes); the build's initial pair until Initialize.
  static std::string Key;
  static std::string IV;

  // Derives the pair as AesCipher does; on failure (CipherError) Key and IV keep their values.
  static void Initialize(std::string_view key, std::string_view iv);
  // The cipher of the pair set now.
  static AesCipher Current() { return AesCipher::FromDerived(Key, IV); }

  static std::string AESEncrypt(std::string_view plainStr) { return Current().AESEncrypt(plainStr); }
  static std::string AESDecrypt(std::string_view encryptStr) { return Current().AESDecrypt(encryptStr); }
};
