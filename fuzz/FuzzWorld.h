// What the save fuzzers share: the shipped tables loaded once, how an input becomes a stored text,
// and the rule every reader of a save must keep: the text the player had is never lost (it stays
// under its key, or under a backup key).
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "progression/data/DataPool.h"
#include "progression/data/SaveStore.h"
#include "storage/AesCipher.h"

namespace fuzz {

// The shipped tables, read once per process.
inline const DataPool& Tables() {
  static const DataPool pool = [] {
    DataPool p;
    for (const DataTable& t : kDataTables) {
      std::ifstream in(std::string(VOYAGE_DATA_DIR) + "/" + t.assetName + ".json", std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      (p.*t.load)(text, nullptr);
    }
    p.GetPoint.push_back(0);  // as the loading does
    return p;
  }();
  return pool;
}

// The stored text an input stands for: an input starting with an even byte is a plain text that
// is stored encrypted (so the parser sees it), an odd one is stored as it is (the cipher sees it).
inline std::string StoredText(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    try {
      return AesCipher::Saves().AESEncrypt(rest);
    } catch (const CipherError&) {  // not UTF-8: no build of the game could have written it
    }
  }
  return std::string(rest);
}

// The text is still under `key` or under one of its backup keys.
inline bool Kept(const MemorySaveStore& store, std::string_view key, const std::string& text) {
  for (const auto& [k, v] : store.texts)
    if ((k == key || k.rfind(std::string(key) + ".unreadable.", 0) == 0) && v == text) return true;
  return false;
}

}  // namespace fuzz
