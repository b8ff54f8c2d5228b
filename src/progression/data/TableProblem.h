// What is wrong with a data table, located by table, row and key, and the error the table loaders
// throw. The data checker reports its findings in the same form.
#pragma once

#include <stdexcept>
#include <string>

struct TableProblem {
  std::string table;    // asset name, e.g. "Constants_Values"
  int row = -1;         // index in the "JSON数据" array; -1 for the table as a whole
  std::string key;      // JSON key of the row; empty when the problem is not about one key
  std::string problem;  // what is wrong

  // One line: Constants_Values row 3 "val_1": <problem>
  std::string Describe() const;
};

// Thrown by the table loaders for a table that cannot be read on: bad JSON, a row that is not an
// object, a missing key or a key added twice. Rows read before it stay in their pool.
class TableLoadError : public std::runtime_error {
 public:
  explicit TableLoadError(TableProblem problem);
  const TableProblem& problem() const { return _problem; }

 private:
  TableProblem _problem;
};
