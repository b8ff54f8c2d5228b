#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"

namespace engine {

Scene::~Scene() { Clear(); }

Node* Scene::CreateRoot(std::string nodeName) {
  _roots.push_back(std::make_unique<Node>(std::move(nodeName), this));
  return _roots.back().get();
}

Node* Scene::FindRoot(const std::string& nodeName) const {
  for (auto& r : _roots)
    if (r->name == nodeName) return r.get();
  return nullptr;
}

void Scene::Clear() {
  while (!_roots.empty()) Node::DestroyImmediate(_roots.back().get());
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : _scenes)
    if (s->name == name) return s.get();
  return nullptr;
}

std::vector<Node*> SceneManager::RootsInDrawOrder() const {
  std::vector<Node*> roots;
  for (auto& scene : _scenes)
    for (auto& root : scene->roots()) roots.push_back(root.get());
  std::stable_sort(roots.begin(), roots.end(), [](Node* a, Node* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

Scene& SceneManager::ActiveScene() {
  if (_active) return *_active;
  if (_scenes.empty()) {
    _scenes.push_back(std::make_unique<Scene>("Default"));
    _scenes.back()->isLoaded = true;
  }
  _active = _scenes.front().get();
  return *_active;
}

Scene* SceneManager::Build(const std::string& name) {
  auto it = _builders.find(name);
  if (it == _builders.end()) throw std::runtime_error("scene \"" + name + "\" is not registered");
  _scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = _scenes.back().get();
  {
    BuildScope scope;  // wake the scene's components once it is fully wired
    it->second(*scene);
    scene->isLoaded = true;
    if (!_active) _active = scene;
  }
  return scene;
}

void SceneManager::Unload(Scene* scene) {
  // Out of the list first: objects that hooks create while the scene is torn down (a singleton
  // found anew in OnDestroy, say) go to another scene instead of the one being emptied.
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
  if (it == _scenes.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  _scenes.erase(it);
  if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
  owned->Clear();
  owned->isLoaded = false;
}

void SceneManager::UnloadAll() {
  // Bounded: teardown hooks may keep making objects in fresh scenes; a few rounds settle it.
  for (int round = 0; round < 8 && !_scenes.empty(); ++round) {
    std::vector<Scene*> now;
    for (auto& scene : _scenes) now.push_back(scene.get());
    for (auto it = now.rbegin(); it != now.rend(); ++it) Unload(*it);
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
  if (!IsRegistered(name)) throw std::runtime_error("scene \"" + name + "\" is not registered");
  auto op = std::make_shared<AsyncOperation>();
  _pending.push_back({name, true, additive, 0, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  _pending.push_back({name, false, true, 0, op});
  return op;
}

Scene* SceneManager::LoadSceneNow(const std::string& name, bool additive) {
  if (!additive) UnloadAll();
  return Build(name);
}

void SceneManager::Step() {
  if (_pending.empty()) return;
  // One operation at a time, in request order; each takes a few frames like a real load. Copies,
  // not a reference into the queue: the hooks a load or unload runs may queue more operations.
  const Pending p = _pending.front();
  int stage = p.stage;
  if (p.load) {
    if (stage == 0) {
      p.op->progress = 0.5f;
    } else if (stage == 1) {
      if (!p.additive) UnloadAll();
      try {
        Build(p.name);
      } catch (const std::exception& e) {
        // A failed build ends its load (it would fail again every frame); the operation says why.
        _pending.erase(_pending.begin());
        p.op->error = e.what();
        p.op->isDone = true;
        DebugLog::Error("scene \"" + p.name + "\" failed to load: " + e.what());
        return;
      }
      p.op->progress = 0.9f;
    } else {
      p.op->progress = 1;
      p.op->isDone = true;
      DebugLog::Info("scene \"" + p.name + "\" loaded");
    }
  } else {
    if (Scene* s = GetSceneByName(p.name)) Unload(s);
    p.op->progress = 1;
    p.op->isDone = true;
    stage = 2;
  }
  if (++stage > 2)
    _pending.erase(_pending.begin());
  else
    _pending.front().stage = stage;
}

}  // namespace engine
