/*
 * Keeps a tree in which each node is owned by its parent's child list or, without a parent, by its
 * scene's root list, and turns changes of that tree into Activate and Deactivate calls on
 * components. SetActive, SetParent and AttachComponent look at activity along the parent chain and
 * start those calls where the effective state requires it. Destroy queues a node with the Runtime,
 * while DestroyImmediate runs the hooks, detaches the node and frees it. Once a node's
 * _destroyPending is set, the first three start no more activation on it.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

Node::Node(std::string name, Scene* scene) : name(std::move(name)), _scene(scene) {}

Node::~Node() {
  // Refs to this node read as null from here on, even while its children and components are being
  // destroyed.
  MarkDead();
  // Children first, then components, each without hooks (RunDestroyHooks ran before).
  _children.clear();
  _components.clear();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->_parent)
    if (!n->_activeSelf) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Under an inactive parent only the flag changes; the parent's own activation reads it later.
  // The flag is set before the hooks run, so they see the new state.
  bool parentActive = !_parent || _parent->activeInHierarchy();
  _activeSelf = active;
  if (parentActive && !_destroyPending) PropagateActivation(active);
}

void Node::PropagateActivation(bool active) {
  if (active && !_activeSelf) return;
  // Index loops: a hook may add components or children; those added are handled by their own add.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (active) {
      if (!activeInHierarchy()) return;  // a hook switched us off again
      c->Activate();
    } else {
      c->Deactivate();
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) {
    Node* ch = _children[i].get();
    // Going down, every child is visited: one a hook above just hid (a parent's OnDisable hiding
    // its child) found its parent already inactive and disabled nothing itself. Deactivating a
    // component that is not live does nothing.
    if (ch->_activeSelf || !active) ch->PropagateActivation(active);
  }
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_node = this;
  _components.push_back(std::move(c));
  // This runs before AddComponent returns, so _node and the ownership must be in place by now for
  // the component's hooks.
  if (activeInHierarchy() && !_destroyPending) raw->Activate();
}

Node* Node::AddChild(std::string childName) {
  auto child = std::make_unique<Node>(std::move(childName), _scene);
  child->_parent = this;
  Node* raw = child.get();
  _children.push_back(std::move(child));
  return raw;
}

// The caller receives sole ownership: dropping the result destroys the node. The node must still
// be in its parent's or scene's list.
std::unique_ptr<Node> Node::DetachSelf() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  list.erase(it);
  _parent = nullptr;
  return self;
}

void Node::SetParent(Node* parent) {
  // Placing a node under itself or a descendant would close a cycle that no root owns.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
  bool wasActive = activeInHierarchy();
  auto self = DetachSelf();
  _parent = parent;
  if (parent) {
    if (parent->_scene != _scene) MoveToScene(parent->_scene);
    parent->_children.push_back(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  // A move between two active parents leaves the components live and runs no hooks.
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !_destroyPending) PropagateActivation(nowActive);
}

void Node::MoveToScene(Scene* scene) {
  _scene = scene;
  for (auto& ch : _children) ch->MoveToScene(scene);
}

int Node::GetSiblingIndex() const {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  int from = GetSiblingIndex();
  // The index is the final position: in A B C D, moving A to 2 erases it and inserts it before D,
  // giving B C A D. An index of 9 there is clamped to 3.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// An empty path gives this node. The first child of a matching name is taken without trying later
// namesakes: with two children "a", "a/b" searches the first alone.
Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& ch : n->_children)
      if (ch->name == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    n = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(n);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = _parent; n; n = n->_parent)
    if (n == ancestor) return true;
  return false;
}

void Node::RemoveComponent(Component* c) {
  auto it = std::find_if(_components.begin(), _components.end(), [c](auto& p) { return p.get() == c; });
  if (it != _components.end()) _components.erase(it);
}

void Node::RunDestroyHooks() {
  _destroyPending = true;
  // Two passes: every component of this node is deactivated before the first OnDestroy runs, so
  // none sees a live sibling that is about to go.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    c->Deactivate();
    c->_destroyPending = true;
  }
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->_awake) {
      c->_awake = false;
      c->OnDestroy();
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

void Node::Destroy(Node* node) {
  if (!node || node->_destroyPending) return;
  Runtime::Current().QueueDestroy(node);
  node->_destroyPending = true;
}

void Node::DestroyImmediate(Node* node) {
  if (!node) return;
  node->RunDestroyHooks();
  // The hooks ran while the node still had its parent and scene; the subtree is freed when this
  // pointer leaves scope.
  auto owned = node->DetachSelf();
}

}  // namespace engine
