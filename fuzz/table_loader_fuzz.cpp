// One table loader of DataPool on arbitrary text. A bad table may only end in TableLoadError; any
// other exception, crash, leak or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "progression/data/DataPool.h"

namespace {
const DataTable& Table() {
  for (const DataTable& t : kDataTables)
    if (std::strcmp(t.assetName, FUZZ_TABLE) == 0) return t;
  __builtin_trap();  // the build names a table that does not exist
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const DataTable& table = Table();
  DataPool pool;
  std::vector<TableProblem> notes;
  try {
    (pool.*table.load)(std::string_view(reinterpret_cast<const char*>(data), size), &notes);
  } catch (const TableLoadError&) {
  }
  return 0;
}
