// datacheck: checks the game data tables of a folder and lists what the rules cannot work with.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "DataCheck.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the game data tables (<asset name>.json files) for what the rules need"};
  std::string folder;
  app.add_option("folder", folder, "Folder of the table sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  DataCheck check;
  check.LoadFolder(folder);
  check.Check();
  for (const TableProblem& p : check.problems()) std::cout << "error: " << p.Describe() << "\n";
  const auto count = check.problems().size();
  std::cout << "datacheck: " << folder << ": " << count << (count == 1 ? " error" : " errors")
            << "\n";
  return count == 0 ? 0 : 1;
}
