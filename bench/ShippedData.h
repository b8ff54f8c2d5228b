// The game's tables as shipped (data/*.json), loaded once for the benchmarks.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "progression/data/DataPool.h"

inline const DataPool& ShippedData() {
  static const DataPool pool = [] {
    DataPool p;
    for (const DataTable& table : kDataTables) {
      std::ifstream in(std::string(VOYAGE_DATA_DIR) + "/" + table.assetName + ".json");
      std::stringstream text;
      text << in.rdbuf();
      (p.*table.load)(text.str(), nullptr);
    }
    return p;
  }();
  return pool;
}
