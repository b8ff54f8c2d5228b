// Channel tests that build pages: a canvas in the active scene, taps through the event system and
// a record of the interface sounds the pages ask for.
#pragma once

#include <vector>

#include "ChannelFixture.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "ui/UIAudioHooks.h"
#include "ui/UIManager.h"

class PageTest : public ChannelTest {
 protected:
  PageTest() {
    canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
    _soundHandler = UIAudioHooks::PlayUISfxAudio.Add([this](UISfxType t) { sounds.push_back(t); });
  }
  ~PageTest() override { UIAudioHooks::PlayUISfxAudio.Remove(_soundHandler); }

  // Builds under a build scope, then runs the frames the pages need to start and register.
  template <class Builder>
  auto Build(Builder build) {
    decltype(build(canvas)) page;
    {
      engine::BuildScope scope;
      page = build(canvas);
    }
    Frames(2);
    return page;
  }
  void Tap(engine::Button* button) {
    engine::EventSystem::Tap(button->node()->rect().WorldRect().center());
    Frames(1);
  }
  // Long enough for any page fade to finish.
  void Settle() { Frames(30); }

  engine::Node* canvas = nullptr;
  std::vector<UISfxType> sounds;

 private:
  int _soundHandler = 0;
};

// A page with nothing of its own, standing in for pages of other folders.
struct PlainPage : UIBase {
  void Register() override { UIManager::I()->Register<PlainPage>(this); }
};
