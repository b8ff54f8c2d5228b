// Looping property animations driven by a curve, stepped once per physics step: position, scale,
// angles and colour. Each runs once, loops, or ping-pongs between a start and an end value.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Graphic;
}

// Maps progress 0..1 to the blend factor between the start and the end value.
using AnimationCurve = std::function<float(float)>;

// The shared run of the four animations; each names its start and end values and applies them.
class CurveAnimation : public engine::Component {
 public:
  enum class 循环类型 : int { 执行一次 = 0, 普通循环 = 1, 乒乓循环 = 2 };

  循环类型 类型 = 循环类型::执行一次;
  AnimationCurve 动画曲线 = [](float p) { return p; };
  float 开始延迟 = 0;     // seconds before the first step
  float 单次时间 = 1.0f;  // seconds of one pass from 0 to 1
  bool 激活时运行 = true;  // start when enabled
  engine::Event<> 结束执行;  // at the end of a pass
  bool playing = false;

  // Starts a run unless one is in progress.
  void Play();
  // Ends the run where it is.
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Sets the property at blend factor `factor` (0..1).
  virtual void Apply(float factor) = 0;
  // What ends a run-once pass (the pass has stopped stepping).
  virtual void EndOnce() = 0;
  // Whether the animation moves something (with reduced motion a move lands at its end at once and
  // a looping one holds still); a colour change does not.
  virtual bool Moves() const { return true; }
  // Applies the curve at `progress`, clamped to 0..1.
  void ApplyAt(float progress);
  // playing off and the start value applied at once; a running pass ends at its next step.
  void ResetToStart();

 private:
  engine::Routine Run();
};

class 物体位置变化 : public CurveAnimation {
 public:
  engine::Vec3 初始位置{};
  engine::Vec3 结束位置{};
  void ResetToBegin() { ResetToStart(); }

 protected:
  void Apply(float factor) override;
  // Disables the component, then runs the end actions; the last position stays.
  void EndOnce() override;
};

class 物体大小变化 : public CurveAnimation {
 public:
  engine::Vec3 初始大小{1, 1, 1};
  engine::Vec3 结束大小{1, 1, 1};
  void ResetToBegin() { ResetToStart(); }

 protected:
  void Apply(float factor) override;
  // Sets the end scale exactly, runs the end actions, then disables the component.
  void EndOnce() override;
};

class 物体角度变化 : public CurveAnimation {
 public:
  engine::Vec3 初始角度{};  // degrees, each axis blended linearly
  engine::Vec3 结束角度{};

 protected:
  void Apply(float factor) override;
  // Runs the end actions, then disables the component; the last angles stay.
  void EndOnce() override;
};

// Drives the colour of the graphic on the same node.
class 颜色变化 : public CurveAnimation {
 public:
  engine::Color 初始颜色 = engine::Color::White();
  engine::Color 结束颜色 = engine::Color::White();
  // playing off, its run ended, the start colour applied.
  void ResetToBegain();

 protected:
  void Apply(float factor) override;
  bool Moves() const override { return false; }
  // Runs the end actions only: it stays enabled and playing, so Play does nothing until Stop,
  // ResetToBegain or a disable.
  void EndOnce() override;
};
