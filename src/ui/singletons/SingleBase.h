// Plain-object singletons (kept for framework users; nothing in the game needs them).
#pragma once

#include <memory>
#include <mutex>

#include "engine/core/globals.h"

// SingleBase<T>::I(): one T, made by its default constructor on first use.
template <class T>
class SingleBase {
 public:
  static T& I() { return SingleClass::Instance(); }

 private:
  struct SingleClass {
    static T& Instance() {
      static T instance;
      return instance;
    }
  };
};

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingleCreate() = 0;
};

// SingletonProperty<T>::Instance(): made on first use under a lock; Dispose() forgets it.
template <class T>
class SingletonProperty {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> guard(mLock);
    if (!mInstance) {
      static const bool joinsReset = engine::Globals::OnReset([] { Dispose(); });
      (void)joinsReset;
      mInstance = std::make_unique<T>();
      mInstance->OnSingleCreate();
    }
    return mInstance.get();
  }
  static void Dispose() { mInstance.reset(); }

 private:
  static inline std::unique_ptr<T> mInstance;
  static inline std::mutex mLock;
};
