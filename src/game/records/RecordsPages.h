// The pages about the voyages a player has sailed: the history of the last voyages (each with
// "再航此线"), the lifetime statistics with the win-rate chart, the voyage-code entry, and the log
// of the voyage under way or just ended. Each presents the model and the tables it is given;
// sailing a code is the caller's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/rules/VoyageCode.h"
#include "game/rules/VoyageState.h"
#include "progression/history/VoyageHistory.h"

class DataPool;
namespace engine {
class Button;
class Node;
class ScrollRect;
class Text;
}  // namespace engine

namespace records {

// What the pages call to sail a code (energy and the voyage's start are the controller's).
using SailCode = std::function<void(const rules::VoyageCode&)>;

// "健康耗尽" and the like: how a voyage ended, in words.
std::string EndWords(progression::VoyageEnd end);
// The three trait names joined by "、" (a missing id shows as its number).
std::string TraitNames(const DataPool& data, const std::array<int, 3>& traits);

class HistoryScreen final : public engine::Component {
 public:
  HistoryScreen(const progression::VoyageRecords& records, const DataPool& data, SailCode sail)
      : _records(records), _data(data), _sail(std::move(sail)) {}
  engine::ScrollRect* list = nullptr;
  engine::Node* rows = nullptr;   // the list's content
  engine::Text* empty = nullptr;  // shown while nothing has been sailed
  engine::Node* statsPage = nullptr;

  static constexpr float kRowHeight = 250;
  // Rebuilds the rows, newest first.
  void Refresh();
  void OnEnable() override { Refresh(); }

 private:
  const progression::VoyageRecords& _records;
  const DataPool& _data;
  SailCode _sail;
};

class StatsScreen final : public engine::Component {
 public:
  StatsScreen(const progression::VoyageRecords& records, const DataPool& data)
      : _records(records), _data(data) {}
  engine::Text* figures = nullptr;  // the numbers, one per line
  engine::Text* favourites = nullptr;
  engine::Node* chart = nullptr;    // one bar per voyage of the history
  engine::Text* chartCaption = nullptr;

  void Refresh();
  void OnEnable() override { Refresh(); }

 private:
  const progression::VoyageRecords& _records;
  const DataPool& _data;
};

class CodeEntryScreen final : public engine::Component {
 public:
  CodeEntryScreen(const DataPool& data, SailCode sail) : _data(data), _sail(std::move(sail)) {}
  engine::Text* typedCode = nullptr;
  engine::Text* problem = nullptr;

  // What the keypad and the keyboard do.
  void Type(char c);
  void Erase();
  void Paste();
  void Sail();
  const std::string& typed() const { return _typed; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  const DataPool& _data;
  SailCode _sail;
  std::string _typed;
  int _keys = -1, _text = -1;
};

// The voyage's log as a timeline by day, with its code (copied on a tap) and a small chart of the
// three attributes over the days.
class VoyageLogScreen final : public engine::Component {
 public:
  VoyageLogScreen(const rules::VoyageState& voyage, const DataPool& data) : _voyage(voyage), _data(data) {}
  engine::ScrollRect* list = nullptr;
  engine::Node* days = nullptr;   // the list's content: one text a day
  engine::Node* chart = nullptr;  // a dot a day for each attribute
  engine::Text* code = nullptr;

  void Refresh();
  void CopyCode();
  void OnEnable() override { Refresh(); }

  // The day's lines of the timeline, as the page shows them.
  static std::vector<std::pair<int, std::string>> Timeline(std::string_view log, const DataPool& data);

 private:
  const rules::VoyageState& _voyage;
  const DataPool& _data;
};

// Writes "复制 <code>" of the voyage on show into `caption` (the copy button's label) whenever its
// screen opens.
class CodeCaption final : public engine::Component {
 public:
  explicit CodeCaption(const rules::VoyageState& voyage) : _voyage(voyage) {}
  engine::Text* caption = nullptr;
  void OnEnable() override;

 private:
  const rules::VoyageState& _voyage;
};

struct Pages {
  HistoryScreen* history = nullptr;
  StatsScreen* stats = nullptr;
  CodeEntryScreen* codes = nullptr;
  VoyageLogScreen* log = nullptr;
};

// The pages on new inactive children of `parent`; their back buttons hide them again.
Pages BuildRecordsPages(engine::Node* parent, const progression::VoyageRecords& records,
                        const rules::VoyageState& voyage, const DataPool& data, const SailCode& sail);

}  // namespace records
