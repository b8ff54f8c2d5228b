/*
 * Builds and fills four full-screen pages: the current voyage's log, the lifetime statistics, the
 * history of voyages and the entry of a voyage code. BuildRecordsPages lays them out once, stores
 * the labels and lists in each page's component and leaves the pages inactive; the Refresh methods
 * later clear the generated rows, bars and dots and make them again from the records or the
 * voyage. History and code entry both end in the sail callback, which gets a code that
 * ReadVoyageCode has accepted. The small helpers turn dates, trait ids, end causes and log entries
 * into the shown words.
 */
#include "game/records/RecordsPages.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/node.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "progression/data/DataPool.h"
#include "progression/screens/ScreenFrame.h"
#include "game/rules/VoyageLog.h"
#include "game/rules/VoyageRules.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/focus/KeyFocus.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"

namespace records {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kListWidth = 1000;
constexpr float kListTop = kScreenHeaderHeight + 20;
// The window hangs kListTop below the page's top edge, so this height ends it 40 units above the
// 1920 mark.
constexpr float kListHeight = 1920 - kListTop - 40;

// Wrapping is off because the callers give each text a box one line high.
engine::Text* AddLeftText(Node* parent, const std::string& name, const std::string& text, int fontSize,
                          engine::Color color, Vec2 center, Vec2 size) {
  engine::Text* label = look::AddLabel(parent, name, text, fontSize, color, center, size);
  label->hAlign = engine::HAlign::Left;
  label->wrap = false;
  return label;
}

std::string DateText(std::int64_t localSeconds) {
  const engine::DateTime d = engine::DateTime::FromSeconds(localSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// With nothing to divide by, a dash stands in for the rate. 100.0 comes first so the arithmetic is
// in double: 1 of 3 gives 33.3%, not an integer 0.
std::string Percent(int part, int whole) {
  if (whole <= 0) return "—";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * part / whole);
  return text;
}

// A window under the header whose content is dragged (and wheeled) up and down.
engine::ScrollRect* AddList(Node* bg, Node* header, Node*& content) {
  // The new content node goes back through the reference parameter, while the return value is the
  // scroll component; the caller needs both, one to fill and one to reset the position.
  Node* window = bg->AddChild("List");
  window->rect().Place({0.5f, 1}, {0, -kListTop}, {kListWidth, kListHeight});
  window->SetSiblingIndex(header->GetSiblingIndex());  // under the header
  window->AddComponent<engine::Image>()->color = engine::Color::Clear();  // a drag anywhere grabs it
  auto* scroll = window->AddComponent<engine::ScrollRect>();
  content = window->AddChild("Content");
  content->rect().Place({0.5f, 1}, {0, 0}, {kListWidth, kListHeight});
  scroll->content = content;
  return scroll;
}

// The page takes the keys while it is shown: Esc closes it, the arrows move the focus over it.
KeyDismiss* TakeKeys(Node* root) {
  // Closing just deactivates the root, so the page keeps its nodes and can be shown again. The
  // component is returned so that a page with a list can also name the node to scroll.
  auto* keys = root->AddComponent<KeyDismiss>();
  keys->close = [root] { root->SetActive(false); };
  return keys;
}

}  // namespace

std::string EndWords(progression::VoyageEnd end) {
  switch (end) {
    case progression::VoyageEnd::Won: return "抵达终点";
    case progression::VoyageEnd::Health: return "健康耗尽";
    case progression::VoyageEnd::Physique: return "体力耗尽";
    case progression::VoyageEnd::Supplies: return "物资耗尽";
  }
  return "";
}

// An id without a row in the trait table is written as its number, so a record still lists all
// three traits after the table has changed.
std::string TraitNames(const DataPool& data, const std::array<int, 3>& traits) {
  std::string names;
  for (int id : traits) {
    if (!names.empty()) names += "、";
    const Character_Traits* trait = data.CTPool.find(id);
    names += trait ? trait->name_CN : std::to_string(id);
  }
  return names;
}

// ---- history -----------------------------------------------------------------------------------

void HistoryScreen::Refresh() {
  // Counts down from the last child, so removing one does not shift the indices still to be
  // visited. The test i-- > 0 also ends the unsigned loop without wrapping when there are no rows.
  for (std::size_t i = rows->childCount(); i-- > 0;) Node::DestroyImmediate(rows->GetChild(i));
  const auto& all = _records.Records();
  empty->node()->SetActive(all.empty());
  float y = 0;
  // Walks the records backwards, so the last one in the list is at the top. y starts at 0 and
  // falls by kRowHeight per row; the step sits in the loop header so that the continue below, for
  // a record without a code, still moves on to the next row.
  for (auto it = all.rbegin(); it != all.rend(); ++it, y -= kRowHeight) {
    const progression::VoyageRecord& r = *it;
    Node* row = rows->AddChild("Voyage");
    row->rect().Place({0.5f, 1}, {0, y}, {kListWidth, kRowHeight});
    Node* panel = look::AddPanel(row, "Panel", {0, 0}, {kListWidth - 30, kRowHeight - 36});
    const bool won = r.end == progression::VoyageEnd::Won;
    std::string head = DateText(r.endedAt) + "  " + (won ? "胜利" : "失败·" + EndWords(r.end));
    if (r.daily) head += "  今日航线";
    AddLeftText(panel, "Result", head, 44, won ? look::kAccentInk : look::kInk, {-110, 62}, {700, 62})->bold = true;
    AddLeftText(panel, "Numbers", std::to_string(r.days) + "天 · 积分 " + std::to_string(r.score), 38,
                look::kInk, {-110, 4}, {700, 54});
    AddLeftText(panel, "Traits", "天赋：" + TraitNames(_data, r.traits), 34, look::kMutedInk, {-110, -52},
                {700, 50});
    if (r.code.empty()) continue;  // a voyage begun before codes cannot be sailed again
    AddLeftText(panel, "Code", r.code, 34, look::kMutedInk, {330, 62}, {260, 50});
    engine::Button* again = look::AddButton(panel, "Again", "再航此线", true, {350, -30}, {240, 122}, 40);
    const std::vector<int> known = rules::CodeTraits(_data);
    // The click comes long after this loop, when r may no longer refer to a valid record, so the
    // handler keeps its own copies of the code and the trait ids.
    const std::string code = r.code;
    again->onClick.Add([this, code, known] {
      // The stored code is read again at the click; one that no longer reads, or an empty
      // callback, makes the button do nothing.
      if (const auto read = rules::ReadVoyageCode(code, known); read.code && _sail) _sail(*read.code);
    });
  }
  // y is now minus the height of all rows. The content is kept at least as tall as the window, so
  // a short history still fills it, and the next line scrolls back to the top.
  rows->rect().sizeDelta = {kListWidth, std::max(kListHeight, -y)};
  list->SetVerticalNormalizedPosition(1);
}

// ---- statistics --------------------------------------------------------------------------------

void StatsScreen::Refresh() {
  const progression::LifetimeStats& s = _records.Stats();
  std::string text;
  const auto line = [&](const std::string& what, const std::string& value) { text += what + "：" + value + "\n"; };
  line("航行次数", std::to_string(s.voyages));
  line("胜利", std::to_string(s.wins) + "（胜率 " + Percent(s.wins, s.voyages) + "）");
  line("最高积分", std::to_string(s.bestScore));
  line("最长航行", std::to_string(s.longestVoyage) + "天");
  // The three defeat counters are read by position: 0 health, 1 physique, 2 supplies. Whatever
  // fills the array must keep that order, or the labels will name the wrong cause.
  line("失败原因", "健康 " + std::to_string(s.defeats[0]) + " · 体力 " + std::to_string(s.defeats[1]) + " · 物资 " +
                       std::to_string(s.defeats[2]));
  line("抽卡", std::to_string(s.cardsDrawn) + "次");
  line("回应事件", std::to_string(s.eventsAnswered) + "次");
  line("治愈负面状态", std::to_string(s.debuffsCured) + "次");
  line("今日航线", std::to_string(s.dailyVoyages) + "次，连续 " + std::to_string(s.dailyStreak) + "天（最长 " +
                       std::to_string(s.bestDailyStreak) + "天）");
  figures->text = text;

  // Copied into a vector of (trait id, times chosen) because the sort must not touch the
  // statistics themselves.
  std::vector<std::pair<int, int>> chosen(s.traitsChosen.begin(), s.traitsChosen.end());
  // Highest count first. The stable sort leaves ties in the order they were stored, so counts 5,
  // 7, 5 come out as 7, the first 5, the second 5, and the favourites do not swap places between
  // refreshes.
  std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string top;
  for (std::size_t i = 0; i < chosen.size() && i < 3; ++i) {
    const Character_Traits* trait = _data.CTPool.find(chosen[i].first);
    top += (top.empty() ? "" : "、") + (trait ? trait->name_CN : std::to_string(chosen[i].first)) + " ×" +
           std::to_string(chosen[i].second);
  }
  favourites->text = "最常选的天赋：" + (top.empty() ? std::string("—") : top);

  for (std::size_t i = chart->childCount(); i-- > 0;) Node::DestroyImmediate(chart->GetChild(i));
  const std::vector<float> curve = _records.WinRateCurve();
  const Vec2 size = chart->rect().sizeDelta;
  // A short history spreads over the width; a long one narrows down to the kept hundred.
  constexpr std::size_t kFewestColumns = 20;
  // The chart is laid out 900 wide: up to 20 points get columns of 45 units, and 100 points get
  // columns of 9.
  const float step = size.x / static_cast<float>(std::max(curve.size(), kFewestColumns));
  for (std::size_t i = 0; i < curve.size(); ++i) {
    Node* bar = chart->AddChild("Bar");
    // The curve is in percent, so at the chart's height of 280 a rate of 50 gives a bar of 140,
    // just reaching the half line. The minimum of 4 keeps a rate of 0 visible.
    const float height = std::max(4.0f, size.y * curve[i] / 100);
    // Each bar takes 70% of its column and starts 15% in, which leaves equal gaps on both sides:
    // with columns of 45, the first bar starts at 6.75 and is 31.5 wide.
    bar->rect().Place({0, 0}, {step * (static_cast<float>(i) + 0.15f), 0}, {step * 0.7f, height});
    bar->AddComponent<engine::Image>()->color = look::kAccent;
  }
  chartCaption->text = curve.empty() ? "还没有航行记录" : "最近" + std::to_string(curve.size()) +
                                                             "次航行的胜率走势（每10次平均，横线为50%）";
}

// ---- code entry --------------------------------------------------------------------------------

void CodeEntryScreen::Type(char c) {
  // Screen keys, keyboard text and pasted text all come through here, so this is where _typed is
  // kept to upper case, to kCodeAlphabet and to kCodeLength. A character that does not fit is
  // skipped without a message, and the ones after it are still tried.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (rules::kCodeAlphabet.find(c) == std::string_view::npos || _typed.size() >= rules::kCodeLength) return;
  _typed += c;
  Show();
}

void CodeEntryScreen::Erase() {
  if (!_typed.empty()) _typed.pop_back();
  Show();
}

void CodeEntryScreen::Paste() {
  _typed.clear();
  for (char c : engine::Clipboard::Text()) Type(c);
  // Needed although Type shows the code too: when no pasted character is accepted, Type returns
  // early and the label would still show the code that was just cleared.
  Show();
}

void CodeEntryScreen::Sail() {
  const rules::CodeReading read = rules::ReadVoyageCode(_typed, rules::CodeTraits(_data));
  if (!read.code) {
    // The message stays until the next edit, because Show clears it. The typed code is kept, so
    // the player can correct it.
    problem->text = rules::CodeProblemTip(read.problem);
    return;
  }
  problem->text.clear();
  if (_sail) _sail(*read.code);
}

void CodeEntryScreen::Show() {
  std::string shown;
  for (std::size_t i = 0; i < rules::kCodeLength; ++i) {
    // The gap after the fifth character is for display and is not part of _typed. With ten
    // characters to a code, typing AB shows as AB___ _____.
    if (i == 5) shown += ' ';
    shown += i < _typed.size() ? _typed[i] : '_';
  }
  typedCode->text = shown;
  problem->text.clear();
}

// Each showing starts with an empty code and subscribes to the keyboard. The two handles must be
// given back in OnDisable: otherwise a hidden page would go on typing, and each reopening would
// add a second handler that enters every character twice.
void CodeEntryScreen::OnEnable() {
  _typed.clear();
  Show();
  // Enter presses the focused key or the default, 出航 (the game's keys do that for every page).
  _keys = engine::Keyboard::onKeyDown().Add([this](engine::Key key) {
    // Backspace is taken as a key press, while the characters themselves arrive through onText, so
    // that the keyboard layout decides what was typed.
    if (key == engine::Key::Backspace) Erase();
  });
  _text = engine::Keyboard::onText().Add([this](std::string typed) {
    for (char c : typed) Type(c);
  });
}

void CodeEntryScreen::OnDisable() {
  engine::Keyboard::onKeyDown().Remove(_keys);
  engine::Keyboard::onText().Remove(_text);
}

// ---- the voyage's log --------------------------------------------------------------------------

namespace {

const char* AttributeName(rules::Attribute a) {
  switch (a) {
    case rules::Attribute::健康: return "健康";
    case rules::Attribute::体力: return "体力";
    case rules::Attribute::物资: return "物资";
    case rules::Attribute::里程: return "里程";
    default: return "";
  }
}

// Each crisis with the words the guide uses for it: one catches a disease, meets a storm, falls
// into famine; a disease is cured, a storm weathered, a famine relieved.
const char* DebuffCaught(rules::Debuff d) {
  switch (d) {
    case rules::Debuff::疾病: return "染上疾病";
    case rules::Debuff::风暴: return "遇到风暴";
    case rules::Debuff::饥荒: return "陷入饥荒";
  }
  return "";
}
const char* DebuffCured(rules::Debuff d) {
  switch (d) {
    case rules::Debuff::疾病: return "治好疾病";
    case rules::Debuff::风暴: return "度过风暴";
    case rules::Debuff::饥荒: return "解除饥荒";
  }
  return "";
}

// The sign is written for gains too, and the amount is rounded to a whole number: 5 becomes +5 and
// -3 becomes -3.
std::string Signed(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f", static_cast<double>(v));
  return text;
}

// The first sentence of an event's text, short enough for one line of the timeline.
std::string Short(const std::string& text) {
  // find returns the byte where the full stop's UTF-8 sequence begins, so the cut cannot split a
  // character. A text without a full stop is used whole.
  const std::size_t stop = text.find("。");
  return stop == std::string::npos ? text : text.substr(0, stop);
}

}  // namespace

// Turns the stored log into one line per day by walking its entries in order and joining their
// pieces. Kinds that the switch does not name add nothing, DayAdvanced among them, so a day on
// which nothing listed happened has no line.
std::vector<std::pair<int, std::string>> VoyageLogScreen::Timeline(std::string_view log, const DataPool& data) {
  using Kind = rules::VoyageEvent::Kind;
  std::vector<std::pair<int, std::string>> days;
  const auto add = [&](int day, const std::string& piece) {
    // Compares with the last line alone, so it relies on the log being in day order; a day that
    // came back later would get a second line.
    if (days.empty() || days.back().first != day) days.push_back({day, ""});
    std::string& line = days.back().second;
    if (!line.empty()) line += "；";
    line += piece;
  };
  for (const rules::LogEntry& entry : rules::ReadVoyageLog(log)) {
    const rules::VoyageEvent& e = entry.event;
    switch (e.kind) {
      case Kind::VoyageStarted: add(entry.day, "扬帆起航"); break;
      case Kind::CardDrawn:
        add(entry.day, std::string("抽到") + rules::CardLabel(e.card) + (e.amount > 1 ? " ×2" : ""));
        break;
      case Kind::CardUsed: add(entry.day, std::string("使用") + rules::CardLabel(e.card)); break;
      case Kind::AttributeChanged:
        // The change is followed by the value it led to, cut to a whole number: a loss of 10 that
        // leaves 90 reads 体力 -10（90）.
        add(entry.day, std::string(AttributeName(e.attribute)) + " " + Signed(e.change) + "（" +
                           std::to_string(static_cast<int>(e.value)) + "）");
        break;
      case Kind::DebuffCaught: add(entry.day, DebuffCaught(e.debuff)); break;
      case Kind::DebuffCured: add(entry.day, DebuffCured(e.debuff)); break;
      case Kind::EventOpened: {
        const Events_Data* event = data.EDPool.find(e.id);
        add(entry.day, "事件：" + (event ? Short(event->event_desc) : std::to_string(e.id)));
        break;
      }
      case Kind::EventAnswered: {
        const Events_Data* event = data.EDPool.find(e.id);
        if (!event) break;
        // The answer is attached to the end of the current line instead of going through add, so
        // it reads as part of the event just before it and gets no separator. This needs an
        // earlier entry to have opened a line, since back() on an empty list is undefined.
        std::string& line = days.back().second;
        line += " → 「" + (e.amount == 1 ? event->select_1 : event->select_2) + "」";
        // The cards it gave are no event of their own; attributes and crises follow as theirs.
        if (const std::string cards = rules::事件所得卡片文字(*event, e.amount == 1); !cards.empty())
          line += "，" + cards;
        break;
      }
      case Kind::BoxFound:
        add(entry.day, "打开宝箱：健康卡、体力卡、物资卡各 +" + std::to_string(e.amount));
        break;
      case Kind::VoyageEnded: {
        // The cause is used as the index, so the order of these texts must match the numeric
        // values of EndCause.
        static const char* kLost[] = {"体力耗尽，航行失败", "健康耗尽，航行失败", "物资耗尽，航行失败", "航行失败"};
        add(entry.day, e.won ? "抵达终点，远航成功" : kLost[static_cast<int>(e.cause)]);
        break;
      }
      default: break;
    }
  }
  return days;
}

void VoyageLogScreen::Refresh() {
  for (std::size_t i = days->childCount(); i-- > 0;) Node::DestroyImmediate(days->GetChild(i));
  code->text = _voyage.voyageCode.empty() ? "这次航行没有航线码" : "航线码 " + _voyage.voyageCode;
  float y = 0;
  constexpr float kWidth = kListWidth - 40;
  for (const auto& [day, line] : Timeline(_voyage.voyageLog, _data)) {
    Node* row = days->AddChild("Day");
    engine::Text* text = look::AddLabel(row, "Text", "第" + std::to_string(day) + "天  " + line, 36, look::kInk,
                                        {0, 0}, {kWidth, 100});
    text->hAlign = engine::HAlign::Left;
    text->vAlign = engine::VAlign::Top;
    // The label was made kWidth wide so that its wrapped height can be measured before the row
    // gets its size; afterwards the text is stretched to fill the row. A preferred height of 130
    // makes a row of 146, and the next row starts that much lower.
    const float height = std::max(60.0f, text->preferredHeight() + 16);
    row->rect().Place({0.5f, 1}, {0, y}, {kWidth, height});
    text->node()->rect().Stretch();
    y -= height;
  }
  // Uses the window's own height as the minimum, not kListHeight, because the list on this page is
  // shorter to make room for the panel above it.
  days->rect().sizeDelta = {kListWidth, std::max(list->node()->rect().sizeDelta.y, -y)};
  list->SetVerticalNormalizedPosition(1);

  // The chart: each attribute's value at the start of every day.
  for (std::size_t i = chart->childCount(); i-- > 0;) Node::DestroyImmediate(chart->GetChild(i));
  // Every attribute is taken to begin the voyage at 100; the first morning comes from here and not
  // from the log.
  std::array<float, 3> now{100, 100, 100};
  std::vector<std::array<float, 3>> mornings{now};
  // Replays the log: changes update now, and each DayAdvanced stores a copy as the next morning.
  // If health falls to 90 and the day then advances, the mornings are 100, 100, 100 and 90, 100,
  // 100. Attributes numbered 3 and up are not charted.
  for (const rules::LogEntry& entry : rules::ReadVoyageLog(_voyage.voyageLog)) {
    const rules::VoyageEvent& e = entry.event;
    if (e.kind == rules::VoyageEvent::Kind::AttributeChanged && static_cast<int>(e.attribute) < 3)
      now[static_cast<std::size_t>(e.attribute)] = e.value;
    if (e.kind == rules::VoyageEvent::Kind::DayAdvanced) mornings.push_back(now);
  }
  const Vec2 size = chart->rect().sizeDelta;
  // Indexed like now, so the colours must stay in the order of the first three Attribute values.
  const engine::Color colours[] = {look::kHealthColor, look::kPhysiqueColor, look::kSuppliesColor};
  // Divides by the gaps between mornings, not their number: four mornings on a width of 900 are
  // 300 apart and the last stands on the right edge. Counting at least two avoids a division by
  // zero on the first day.
  const float step = size.x / static_cast<float>(std::max<std::size_t>(mornings.size(), 2) - 1);
  for (std::size_t d = 0; d < mornings.size(); ++d) {
    for (std::size_t a = 0; a < 3; ++a) {
      Node* dot = chart->AddChild("Dot");
      // The scale runs from 0 to 150 and values beyond it stay on the edge. At a chart height of
      // 190, a value of 100 lies about 127 units up; the 7 taken off below centres the 14-unit dot
      // on that point.
      const float v = std::clamp(mornings[d][a], 0.0f, 150.0f) / 150.0f;
      dot->rect().Place({0, 0}, {step * static_cast<float>(d) - 7, v * size.y - 7}, {14, 14});
      dot->AddComponent<engine::Image>()->color = colours[a];
    }
  }
}

void CodeCaption::OnEnable() {
  if (caption) caption->text = _voyage.voyageCode.empty() ? "无航线码" : "复制 " + _voyage.voyageCode;
}

void VoyageLogScreen::CopyCode() {
  if (_voyage.voyageCode.empty()) return;
  engine::Clipboard::SetText(_voyage.voyageCode);
  TipQueue::ShowTipAction.Invoke("航线码已复制");
}

// ---- layouts -----------------------------------------------------------------------------------

Pages BuildRecordsPages(Node* parent, const progression::VoyageRecords& records, const rules::VoyageState& voyage,
                        const DataPool& data, const SailCode& sail) {
  Pages pages;

  const ScreenFrame log = AddScreenFrame(parent, "VoyageLog", "航海日志", 300);
  pages.log = log.root->AddComponent<VoyageLogScreen>(voyage, data);
  Node* top = look::AddPanel(log.bg, "Top", {0, 550}, {kListWidth - 20, 400});
  pages.log->code = look::AddLabel(top, "Code", "", 44, look::kInk, {-150, 120}, {640, 70});
  pages.log->code->bold = true;
  engine::Button* copy = look::AddButton(top, "Copy", "复制", true, {360, 120}, {200, 122}, 44);
  // Captures the component pointer and not pages, which is a local that is gone once this function
  // returns. The handlers below do the same.
  copy->onClick.Add([screen = pages.log] { screen->CopyCode(); });
  pages.log->chart = top->AddChild("Chart");
  pages.log->chart->rect().Place({0.5f, 0.5f}, {0, -55}, {900, 190});
  look::AddLabel(top, "Legend", "健康 · 体力 · 物资（每天开始时）", 32, look::kMutedInk, {0, -175}, {900, 50});
  Node* window = log.bg->AddChild("List");
  // Starts 440 lower than the history's list to clear the top panel and is 440 shorter, so both
  // lists end at the same height.
  window->rect().Place({0.5f, 1}, {0, -kListTop - 440}, {kListWidth, kListHeight - 440});
  window->AddComponent<engine::Image>()->color = look::kParchment;
  pages.log->list = window->AddComponent<engine::ScrollRect>();
  pages.log->days = window->AddChild("Content");
  pages.log->days->rect().Place({0.5f, 1}, {0, 0}, {kListWidth, kListHeight - 440});
  pages.log->list->content = pages.log->days;
  TakeKeys(log.root)->scrolls = window;
  log.root->SetActive(false);

  // Built before the history because the history's button needs this page's root.
  const ScreenFrame stats = AddScreenFrame(parent, "Statistics", "航海统计", 300);
  pages.stats = stats.root->AddComponent<StatsScreen>(records, data);
  Node* panel = look::AddPanel(stats.bg, "Panel", {0, 220}, {960, 1000});
  pages.stats->figures = look::AddLabel(panel, "Figures", "", 44, look::kInk, {0, 60}, {860, 820});
  pages.stats->figures->hAlign = engine::HAlign::Left;
  pages.stats->figures->vAlign = engine::VAlign::Top;
  pages.stats->figures->lineSpacing = 1.25f;
  pages.stats->favourites = look::AddLabel(panel, "Favourites", "", 38, look::kMutedInk, {0, -430}, {860, 100});
  pages.stats->chartCaption = look::AddLabel(stats.bg, "ChartCaption", "", 38, look::kMist, {0, -360}, {960, 60});
  // Low enough to leave the caption its line, high enough to clear the two transfer buttons the
  // scene puts at the foot of the page.
  Node* chartPanel = look::AddPanel(stats.bg, "ChartPanel", {0, -585}, {960, 340});
  // Added before the chart so that the bars are drawn over it. Both are centred on the same point
  // of the panel, which puts the line at half the chart's height.
  Node* half = chartPanel->AddChild("Half");  // the 50 % line, under the bars
  half->rect().Place({0.5f, 0.5f}, {0, 0}, {900, 2});
  half->AddComponent<engine::Image>()->color = look::kMutedInk;
  pages.stats->chart = chartPanel->AddChild("Chart");
  pages.stats->chart->rect().Place({0.5f, 0.5f}, {0, 0}, {900, 280});
  TakeKeys(stats.root);
  stats.root->SetActive(false);

  const ScreenFrame history = AddScreenFrame(parent, "History", "航海记录", 300);
  pages.history = history.root->AddComponent<HistoryScreen>(records, data, sail);
  // AddList sets pages.history->rows through its last argument; Refresh needs it before it can add
  // any row.
  pages.history->list = AddList(history.bg, history.header, pages.history->rows);
  pages.history->empty = look::AddLabel(history.bg, "Empty", "还没有航行记录。出航吧！", 48, look::kMist, {0, 200},
                                        {900, 100});
  pages.history->statsPage = stats.root;
  engine::Button* toStats = look::AddButton(history.header, "Statistics", "统计", false, {410, 0}, {200, 122}, 44);
  toStats->onClick.Add([root = stats.root] { root->SetActive(true); });
  TakeKeys(history.root)->scrolls = pages.history->list->node();
  history.root->SetActive(false);
  stats.root->SetAsLastSibling();  // it opens over the history

  const ScreenFrame codes = AddScreenFrame(parent, "VoyageCode", "输入航线码", 300);
  // OnEnable writes to both typedCode and problem, so the two labels must be in place before the
  // page is shown to the player.
  pages.codes = codes.root->AddComponent<CodeEntryScreen>(data, sail);
  Node* box = look::AddPanel(codes.bg, "Box", {0, 620}, {900, 200});
  pages.codes->typedCode = look::AddLabel(box, "Code", "", 80, look::kInk, {0, 0}, {860, 160});
  pages.codes->typedCode->bold = true;
  pages.codes->problem = look::AddLabel(codes.bg, "Problem", "", 40, look::kAccent, {0, 470}, {960, 70});
  look::AddLabel(codes.bg, "Hint", "航线码共10个字符，不含0、1、I、O", 36, look::kMist, {0, 400}, {960, 60});
  constexpr int kColumns = 8;
  constexpr float kKey = 124;
  for (std::size_t i = 0; i < rules::kCodeAlphabet.size(); ++i) {
    const char c = rules::kCodeAlphabet[i];
    // Centres eight columns on the page: column 0 lies at -3.5 * 124 = -434 and column 7 at 434.
    // Key 9 is in column 1 of row 1, at x -310 and y 96. There is room for four rows, or 32
    // characters; a fifth at y -276 would run into the buttons at -330.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kKey;
    const float y = 220 - static_cast<float>(i / kColumns) * kKey;
    engine::Button* key = look::AddButton(codes.bg, std::string("Key") + c, std::string(1, c), false, {x, y},
                                          {kKey - 8, kKey - 8}, 52);
    key->onClick.Add([screen = pages.codes, c] { screen->Type(c); });
  }
  engine::Button* erase = look::AddButton(codes.bg, "Erase", "退格", false, {-300, -330}, {260, 122}, 44);
  erase->onClick.Add([screen = pages.codes] { screen->Erase(); });
  engine::Button* paste = look::AddButton(codes.bg, "Paste", "粘贴", false, {0, -330}, {260, 122}, 44);
  paste->onClick.Add([screen = pages.codes] { screen->Paste(); });
  engine::Button* go = look::AddButton(codes.bg, "Sail", "出航", true, {300, -330}, {260, 122}, 48);
  go->onClick.Add([screen = pages.codes] { screen->Sail(); });
  // Makes 出航 the key that Enter presses when no other has the focus, so a code typed on the
  // keyboard can be sailed without the pointer.
  go->node()->AddComponent<FocusDefault>();
  TakeKeys(codes.root);
  look::AddLabel(codes.bg, "Cost", "按航线码出航同样消耗1点疲劳值", 36, look::kMist, {0, -450}, {960, 60});
  codes.root->SetActive(false);
  return pages;
}

}  // namespace records
