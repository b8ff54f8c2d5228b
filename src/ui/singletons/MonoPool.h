// MonoPool<T>: a pool of child components. Idle children sit inactive under a child anchor; GetChild
// hands one out (activated, detached to the scene root) and BackPool takes it back. The pool grows
// without bound and destroys children only through SetParent.
#pragma once

#include <stack>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "ui/singletons/TypeName.h"

template <class T>
class MonoPool : public engine::Component {
 public:
  bool IsProducting() const { return _isProducting; }

  T* GetChild() {
    T* child;
    if (!_Availables.empty()) {
      child = _Availables.top();
      _Availables.pop();
    } else {
      child = Create();
    }
    child->node()->SetActive(true);
    child->node()->SetParent(nullptr);
    return child;
  }
  std::vector<T*> GetChilds(int childCount) {
    std::vector<T*> out;
    for (int i = 0; i < childCount; ++i) out.push_back(GetChild());
    return out;
  }
  void BackPool(T* child) {
    child->node()->SetParent(_ChildAnchor);
    child->node()->SetActive(false);
    _Availables.push(child);
  }
  void Init(int productCount) {
    for (int i = 0; i < productCount; ++i) _Availables.push(Create());
  }
  void SetParent(engine::Node* parent) {
    if (_ChildAnchor) engine::Node::Destroy(_ChildAnchor);
    _ChildAnchor = parent;
  }
  size_t availableCount() const { return _Availables.size(); }
  engine::Node* childAnchor() const { return _ChildAnchor; }

  // Template of a pooled child: builds one fresh child node tree and returns its T.
  engine::Prefab _prefab;

 protected:
  void Awake() override {
    if (!_ChildAnchor) _ChildAnchor = CreateChildAnchor();
  }
  engine::Node* CreateChildAnchor() {
    engine::Node* anchor = node()->AddChild(TypeName<T>() + "Childs");
    anchor->rect().Stretch();
    return anchor;
  }
  T* Create() {
    _isProducting = true;
    T* child = nullptr;
    try {
      child = Product();
    } catch (...) {
      _isProducting = false;  // a failed product must not leave the pool "producing"
      throw;
    }
    child->node()->SetParent(_ChildAnchor);
    child->node()->SetActive(false);
    _isProducting = false;
    return child;
  }
  // Makes one new child (usually by instantiating _prefab).
  virtual T* Product() = 0;

  engine::Node* _ChildAnchor = nullptr;
  std::stack<T*> _Availables;

 private:
  bool _isProducting = false;
};
