// Scene singletons and component pools. MonoSingle<T>::I() finds the active T in the loaded scenes
// or creates a node named after T; a destroyed instance counts as none and is found or made again.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/globals.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "ui/singletons/TypeName.h"
#include "ui/tools/Log.h"

template <class T>
class MonoSingle : public engine::Component {
 public:
  static T* I() {
    if (T* t = _instance.get()) return t;
    std::lock_guard<std::mutex> guard(_lock);
    if (T* t = _instance.get()) return t;
    auto& scenes = engine::Runtime::Current().scenes();
    T* found = scenes.template FindObjectOfType<T>();
    if (!found) found = scenes.ActiveScene().CreateRoot(TypeName<T>())->template AddComponent<T>();
    _instance = found;
    static const bool joinsReset = engine::Globals::OnReset([] { _instance = {}; });
    (void)joinsReset;
    found->OnSingleCreate();
    Log::Info(TypeName<T>() + " is init");
    return found;
  }
  // Whether an instance exists now, without creating one.
  static bool HasInstance() { return _instance.get() != nullptr; }

 protected:
  virtual void OnSingleCreate() {}

 private:
  static inline engine::Ref<T> _instance;
  static inline std::mutex _lock;
};
