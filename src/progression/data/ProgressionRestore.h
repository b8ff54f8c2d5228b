// What the start-up's data loading hands the loaded tables to: the game session, which checks them
// for what a voyage reads and restores its skill tree and achievements from the progression save.
// The loading holds it by a plain pointer and calls nothing without one.
#pragma once

#include <string>
#include <string_view>

class DataPool;

class IProgressionRestore {
 public:
  virtual ~IProgressionRestore() = default;
  // What the game needs of the tables beyond their format (every constant and trait a voyage
  // reads): empty when they hold it, else what is missing. Asked before anything is restored.
  virtual std::string CheckTables(const DataPool& data) const = 0;
  // The skill tree, then the achievements, from the progression save.
  virtual void RestoreProgression() = 0;
  // Stores an achievement counter through the achievement store (the days in a row).
  virtual void StoreCounter(std::string_view key, int value) = 0;
};
