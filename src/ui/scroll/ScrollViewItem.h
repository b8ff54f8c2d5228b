// One row of a recycling list, and the callbacks through which a concrete list answers a row that
// reaches an edge of the view.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

// A record a list can show.
class IData {
 public:
  virtual ~IData() = default;
  virtual int Value() const = 0;
};

template <class D>
class ScrollViewItem;

// A concrete list answers these with OnAddOnToTop, OnAddToLast, RemoveFirst and RemoveLast.
template <class D>
class ICycleViewEvent {
 public:
  virtual ~ICycleViewEvent() = default;
  // The first row's top has come into the view and records remain above it.
  virtual void OnAddHead(ScrollViewItem<D>* currFirst) = 0;
  // The last row's bottom has come into the view and records remain below it.
  virtual void OnAddLast(ScrollViewItem<D>* currLast) = 0;
  // The first row is wholly above the view.
  virtual void OnRemoveHead(ScrollViewItem<D>* head) = 0;
  // The last row is wholly below the view.
  virtual void OnRemoveLast(ScrollViewItem<D>* last) = 0;
};

template <class D>
class ScrollViewItem : public engine::Component {
 public:
  engine::Node* _rect = nullptr;  // its rectangle; its own node when not set
  std::array<engine::Vec2, 4> selfCorners{};
  ICycleViewEvent<D>* CycleEvent = nullptr;

  int Index() const { return _index; }
  const D& ShowData() const { return _showData; }
  engine::Node* Rect() const { return _rect; }

  // Stores the record and its position in the list; a row overrides it to show the record.
  virtual void UpdateShowData(int index, D data) {
    _index = index;
    _showData = std::move(data);
  }

  // Compares the row with the view (corners bottom-left, top-left, top-right, bottom-right) and
  // raises the edge callbacks: isFirst for the first row, otherwise the last; count = records.
  void ListenerCorners(const std::array<engine::Vec2, 4>& scrollViewCorners, bool isFirst, int count) {
    selfCorners = _rect->rect().GetWorldCorners();
    const float bottom = selfCorners[0].y, top = selfCorners[1].y;
    const float viewBottom = scrollViewCorners[0].y, viewTop = scrollViewCorners[1].y;
    if (isFirst) {
      if (bottom > viewTop) CycleEvent->OnRemoveHead(this);
      if (top < viewTop && _index > 0) CycleEvent->OnAddHead(this);
    } else {
      if (bottom > viewBottom && _index < count - 1) CycleEvent->OnAddLast(this);
      if (top < viewBottom) CycleEvent->OnRemoveLast(this);
    }
  }

  // The first / last active child of its parent.
  bool isFirst() const { return ActiveSiblingAtEnd(true); }
  bool isLast() const { return ActiveSiblingAtEnd(false); }

 protected:
  void Awake() override {
    if (!_rect) _rect = node();
  }

 private:
  bool ActiveSiblingAtEnd(bool first) const {
    engine::Node* parent = node()->parent();
    if (!parent) return false;
    const auto& children = parent->children();
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i) {
      engine::Node* child = children[first ? i : n - 1 - i].get();
      if (child->activeSelf()) return child == node();
    }
    return false;
  }

  int _index = 0;
  D _showData{};
};
