// AESHelper as the text cipher the rules and the progression models are handed: a text that does
// not decrypt under the key set in AESHelper is no text (never an exception).
#pragma once

#include "progression/data/SaveStore.h"

class AesTextCipher final : public ITextCipher {
 public:
  std::string Encrypt(std::string_view plain) override;
  std::optional<std::string> Decrypt(std::string_view cipher) override;
};
