// Node: one object of a scene tree. It has a name, an active flag, ordered children, a rectangle and
// the components that give it behaviour; it owns its children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect_transform.h"

namespace engine {

class Scene;

class Node final : public Object {
 public:
  Node(std::string name, Scene* scene);
  ~Node() override;

  std::string name;
  // For root nodes: roots of every loaded scene draw in ascending order of this value (and take
  // taps in the reverse order), so one scene's overlays can sit over another scene's pages. Equal
  // values keep scene load order, then root order.
  int sortingOrder = 0;

  Scene* scene() const { return _scene; }
  Node* parent() const { return _parent; }
  RectTransform& rect() { return _rect; }
  const RectTransform& rect() const { return _rect; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Creates a child at the end of the child list.
  Node* AddChild(std::string childName);
  // Moves this node under `parent` (nullptr: a root of its scene), keeping its local layout.
  void SetParent(Node* parent);
  size_t childCount() const { return _children.size(); }
  Node* GetChild(size_t i) const { return _children.at(i).get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Path of child names separated by "/", relative to this node; nullptr when missing.
  Node* Find(std::string_view path) const;
  bool IsChildOf(const Node* ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) out.push_back(t);
    for (auto& ch : _children) ch->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Destroys the node with its subtree at the end of the frame.
  static void Destroy(Node* node);
  // Destroys at once; never call on a node whose component is running right now.
  static void DestroyImmediate(Node* node);

 private:
  friend class Scene;
  friend class Component;
  friend class Runtime;

  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActivation(bool active);
  void RunDestroyHooks();
  std::unique_ptr<Node> DetachSelf();
  void RemoveComponent(Component* c);
  void MoveToScene(Scene* scene);

  Scene* _scene;
  Node* _parent = nullptr;
  bool _activeSelf = true;
  bool _destroyPending = false;
  RectTransform _rect{this};
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
