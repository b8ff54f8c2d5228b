// The start-up's step queue: an ordered list of step routines that the driver runs one after
// another. DefaultInitialize is the queue this game runs; TaptapInitialize adds the store sign-in
// and the anti-addiction check after the loading page is shown.
#pragma once

#include <deque>

#include "engine/routine/routine.h"

class StartInitSequence;

class IInitializeQueue {
 public:
  virtual ~IInitializeQueue() = default;
  virtual engine::Routine OnLoadGameData() = 0;
  virtual engine::Routine OnLoadPlayerSave() = 0;
  virtual engine::Routine OnInitSDK() = 0;
  virtual engine::Routine OnCheckNet() = 0;
  virtual engine::Routine OnShowLogo() = 0;
  virtual engine::Routine OnCheckAndroidPermission() = 0;
  virtual engine::Routine OnCheckLogin() = 0;
  virtual engine::Routine OnLoadScene() = 0;
  virtual engine::Routine OnShowMainMenu() = 0;
};

class IChinaSDKInitializeQueue : public IInitializeQueue {
 public:
  virtual engine::Routine OnCheckHotUpdate() = 0;
  virtual engine::Routine OnCheckAnti() = 0;
  virtual engine::Routine OnUserAgree() = 0;
};

class InitializeQueue {
 public:
  explicit InitializeQueue(StartInitSequence* startInitSequence) : _startInit(startInitSequence) {}
  virtual ~InitializeQueue() = default;
  InitializeQueue(const InitializeQueue&) = delete;
  InitializeQueue& operator=(const InitializeQueue&) = delete;

  int RemainingStep() const { return static_cast<int>(_initializeTasks.size()); }
  // Removes and returns the routine at the head (the queue must not be empty).
  engine::Routine OnGetNextInitializeItem();

 protected:
  void Enqueue(engine::Routine step) { _initializeTasks.push_back(std::move(step)); }

  std::deque<engine::Routine> _initializeTasks;
  StartInitSequence* _startInit;
};

// Every step operation, shared by both queues; they differ only in what their constructors enqueue.
// A step routine does nothing until the queue reaches it, so each step object is made only then.
class InitializeSteps : public InitializeQueue, public IChinaSDKInitializeQueue {
 public:
  using InitializeQueue::InitializeQueue;

  engine::Routine OnCheckHotUpdate() override;
  engine::Routine OnCheckAnti() override;
  engine::Routine OnUserAgree() override;
  engine::Routine OnLoadGameData() override;
  engine::Routine OnLoadPlayerSave() override;
  engine::Routine OnInitSDK() override;
  engine::Routine OnCheckNet() override;
  engine::Routine OnShowLogo() override;
  engine::Routine OnCheckAndroidPermission() override;
  engine::Routine OnCheckLogin() override;
  engine::Routine OnLoadScene() override;
  engine::Routine OnShowMainMenu() override;
  engine::Routine OnShowLoading();
  engine::Routine OnHideLoading();
};

// Agreement, permissions, logos, network, loading page, game scene, data, save frame, hide loading,
// main menu: ten steps.
class DefaultInitialize final : public InitializeSteps {
 public:
  explicit DefaultInitialize(StartInitSequence* startInitSequence);
};

// The default queue with the store sign-in and the anti-addiction check after the loading page:
// twelve steps. Nothing in the game constructs it; it is kept for a store build.
class TaptapInitialize final : public InitializeSteps {
 public:
  explicit TaptapInitialize(StartInitSequence* startInitSequence);
};
