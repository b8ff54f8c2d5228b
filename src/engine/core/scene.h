// Scene: a named tree of root nodes. Scenes are built by registered builder functions (the scene
// "files" of this game are code) and loaded additively through the SceneManager.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  ~Scene();

  const std::string name;
  bool isLoaded = false;

  Node* CreateRoot(std::string nodeName);
  const std::vector<std::unique_ptr<Node>>& roots() const { return _roots; }
  Node* FindRoot(const std::string& nodeName) const;

  template <class T>
  T* FindObjectOfType() const {
    for (auto& r : _roots)
      if (auto* t = r->GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  // Destroys every root now (hooks run).
  void Clear();

 private:
  friend class Node;
  std::vector<std::unique_ptr<Node>> _roots;
};

// A running load or unload; isDone turns true on a later frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  std::string error;  // why a load failed; empty when it did not
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  ~SceneManager();
  void Register(const std::string& name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

  // Builds the scene over the next frames; additive keeps the loaded scenes. Throws for an
  // unregistered name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = true);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // Builds and activates at once (tests, tools).
  Scene* LoadSceneNow(const std::string& name, bool additive = true);

  Scene* GetSceneByName(const std::string& name) const;
  // The scene new root nodes go to; created empty on first use when nothing is loaded.
  Scene& ActiveScene();
  void SetActiveScene(Scene* scene) { _active = scene; }
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return _scenes; }
  // The roots of every loaded scene, bottom first: by sortingOrder, then scene and root order.
  std::vector<Node*> RootsInDrawOrder() const;

  template <class T>
  T* FindObjectOfType() const {
    for (auto& s : _scenes)
      if (auto* t = s->FindObjectOfType<T>()) return t;
    return nullptr;
  }

  // Whether a load or an unload is under way.
  bool busy() const { return !_pending.empty(); }
  // Advances pending loads and unloads by one frame (the runtime calls it).
  void Step();
  void UnloadAll();

 private:
  struct Pending {
    std::string name;
    bool load;
    bool additive;
    int stage = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  Scene* Build(const std::string& name);
  void Unload(Scene* scene);

  std::map<std::string, SceneBuilder> _builders;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::vector<Pending> _pending;
  Scene* _active = nullptr;
};

}  // namespace engine
