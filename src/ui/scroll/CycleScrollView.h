// CycleScrollView: a vertical list of many records that keeps only the rows in view alive. Rows
// come from a stack of idle ones as they scroll in and go back as they scroll out; a concrete list
// decides, through ICycleViewEvent, when to add or remove a row at either end.
// Rows are anchored at the top centre of the content and placed by their centres (y grows upwards).
#pragma once

#include <array>
#include <cmath>
#include <list>
#include <stack>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "ui/scroll/ScrollViewItem.h"

template <class UI, class D>
class CycleScrollView : public engine::Component {
 public:
  // Editor-set.
  engine::ScrollRect* _scrollView = nullptr;  // the one on this node when not set
  engine::Node* _scrollViewRect = nullptr;    // the visible viewport
  engine::Node* _contentRect = nullptr;       // the scrolled content, parent of the rows
  engine::CanvasGroup* _canvasGroup = nullptr;
  float _moveButtomSpeed = 0;  // unused
  engine::Prefab _prefab;      // template of a row
  float _width = 0;            // width of every new row
  float _spacingTop = 0;
  float _spacingBottom = 0;
  engine::Vec2 _spacingSize{};  // y: the gap between rows

  bool IsAdding() const { return _isAdding; }
  float ContentHeight() const { return _contentSizeHeight; }
  const std::list<UI*>& Rows() const { return _uiLink; }
  size_t IdleRows() const { return _uis.size(); }

  // Empties the list: every row goes idle, the content shrinks to nothing and scrolls to the top.
  void ResetContent() {
    _showDatas.clear();
    for (UI* ui : _uiLink) BackToPool(ui);
    _uiLink.clear();
    SetContentHeight(0);
    if (_scrollView) _scrollView->SetVerticalNormalizedPosition(1);
    _contentSizeHeight = _spacingTop + _spacingBottom;
  }
  virtual void OnStartShow(std::vector<D> datas) { (void)datas; }

  // Adds the record above `anchor` (the current first row). Nothing when no record is above it.
  void OnAddOnToTop(UI* anchor) {
    if (_uiLink.empty()) return;
    const int index = _uiLink.front()->Index() - 1;
    if (index < 0) return;
    UI* ui = GetOneUI();
    ui->node()->SetAsFirstSibling();
    ui->UpdateShowData(index, _showDatas[index]);
    const float step = _spacingSize.y + Height(anchor) / 2 + Height(ui) / 2;
    Pos(ui) = Pos(anchor) + engine::Vec2{0, step};
    ui->node()->SetActive(true);
    _uiLink.push_front(ui);
  }
  // Adds the record after the last row (the first record when empty). Nothing past the end.
  void OnAddToLast() {
    const int index = _uiLink.empty() ? 0 : _uiLink.back()->Index() + 1;
    if (index >= static_cast<int>(_showDatas.size())) return;
    UI* ui = GetOneUI();
    ui->node()->SetAsLastSibling();
    ui->UpdateShowData(index, _showDatas[index]);
    if (!_uiLink.empty()) {
      UI* last = _uiLink.back();
      Pos(ui) = Pos(last) - engine::Vec2{0, _spacingSize.y + Height(last) / 2 + Height(ui) / 2};
    } else {
      Pos(ui) = {0, -(_spacingTop + Height(ui) / 2)};
    }
    const float bottom = std::abs(Pos(ui).y) + _spacingBottom + Height(ui) / 2;
    if (_contentSizeHeight <= bottom) {
      _contentSizeHeight = bottom;
      SetContentHeight(bottom);
    }
    _uiLink.push_back(ui);
  }
  virtual void RemoveFirst(UI* anchor) {
    if (_uiLink.empty()) return;
    _uiLink.pop_front();
    BackToPool(anchor);
  }
  virtual void RemoveLast(UI* anchor) {
    if (_uiLink.empty()) return;
    _uiLink.pop_back();
    BackToPool(anchor);
  }
  virtual void BackToPool(UI* anchor) {
    anchor->node()->SetActive(false);
    _uis.push(anchor);
  }
  // An idle row, or a new one made from the template under the content.
  UI* GetOneUI() {
    if (!_uis.empty()) {
      UI* ui = _uis.top();
      _uis.pop();
      ui->node()->SetActive(true);
      return ui;
    }
    engine::Node* made = engine::Instantiate(_prefab, _contentRect);
    UI* ui = made->template GetComponent<UI>();
    made->SetParent(_contentRect);
    auto& r = made->rect();
    r.sizeDelta.x = _width;
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.anchoredPosition = {};
    r.localZ = 0;
    r.localScale = {1, 1, 1};
    r.localEulerAngles = {};
    ui->CycleEvent = _cycleViewEvent;
    return ui;
  }
  // Interactable and hit-testable on or off.
  void SetCanvasGroup(bool on) {
    if (!_canvasGroup) return;
    _canvasGroup->interactable = on;
    _canvasGroup->blocksRaycasts = on;
  }

 protected:
  void Awake() override {
    _cycleViewEvent = InitCycleEvent();
    Init();
    if (_scrollView) _scrollView->onValueChanged.Add([this](engine::Vec2 pos) { OnScroll(pos); });
    _showDatas.clear();
    SetCanvasGroup(true);
    _scrollViewCorners = _scrollViewRect->rect().GetWorldCorners();
  }
  // The concrete list's edge handler (usually the list itself).
  virtual ICycleViewEvent<D>* InitCycleEvent() = 0;
  virtual void Init() {
    _contentSizeHeight = _spacingTop + _spacingBottom;
    SetContentHeight(_contentSizeHeight);
    if (!_scrollView) _scrollView = node()->template GetComponent<engine::ScrollRect>();
  }
  // Lets the first and the last row compare themselves with the view. Each edge adds or removes
  // at most one row per call; a scroll rect calls it for every move, so drags keep the list full.
  virtual void OnScroll(engine::Vec2 scrollPos) {
    (void)scrollPos;
    if (_uiLink.empty()) return;
    const int count = static_cast<int>(_showDatas.size());
    _uiLink.front()->ListenerCorners(_scrollViewCorners, true, count);
    if (!_uiLink.empty()) _uiLink.back()->ListenerCorners(_scrollViewCorners, false, count);
  }
  // For lists that lay rows out themselves: shows `data` in `ui` below the last row (it neither
  // links the row nor resizes the content).
  void Add(UI* ui, D data) {
    if (_uiLink.empty()) {
      ui->UpdateShowData(0, std::move(data));
      Pos(ui) = {0, -(_spacingTop + Height(ui) / 2)};
      _contentSizeHeight += Height(ui);
    } else {
      ui->UpdateShowData(static_cast<int>(_showDatas.size()) + 1, std::move(data));
      UI* last = _uiLink.back();
      Pos(ui) = Pos(last) - engine::Vec2{0, _spacingSize.y + Height(last) / 2 + Height(ui) / 2};
      _contentSizeHeight += Height(ui) + _spacingSize.y;
    }
  }
  void SetIsAdding(bool adding) { _isAdding = adding; }

  std::vector<D> _showDatas;
  float _contentSizeHeight = 0;

 private:
  static float Height(UI* ui) { return ui->Rect()->rect().rect().height; }
  static engine::Vec2& Pos(UI* ui) { return ui->Rect()->rect().anchoredPosition; }
  void SetContentHeight(float h) {
    if (_contentRect) _contentRect->rect().sizeDelta.y = h;
  }

  bool _isAdding = false;
  std::stack<UI*> _uis;
  std::list<UI*> _uiLink;
  ICycleViewEvent<D>* _cycleViewEvent = nullptr;
  std::array<engine::Vec2, 4> _scrollViewCorners{};
};
