// Shared pieces of the UI framework tests: a page that journals its steps, a music player stand-in
// that journals what pages ask of it, and a UI-sound recorder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "ui/UIAudioHooks.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace uitest {

using Journal = std::vector<std::string>;

// A short silent clip: pages only hand it to the music hook.
inline MusicClip FakeClip() { return std::make_shared<engine::AudioClip>("bgm", std::vector<float>(64), 1, 8000); }

class FakeMusicUnit : public engine::Component, public IMusicUnit {
 public:
  Journal* journal = nullptr;
  int id = 0;
  engine::Component* MusicComponent() override { return this; }
  void FadeIn(float duration) override { Note("fade in " + std::to_string(duration)); }
  engine::Task<> FadeOut(float duration, bool backPoolAfter) override {
    Note("fade out " + std::to_string(duration) + (backPoolAfter ? " back" : " keep"));
    return engine::Task<>::Completed();
  }

 private:
  void Note(const std::string& what) { journal->push_back("unit" + std::to_string(id) + " " + what); }
};

// Replaces the page-music hook while alive; every play makes a new unit.
class MusicProbe {
 public:
  explicit MusicProbe(Journal& journal) : _journal(journal), _saved(UIAudioHooks::PlayMusicAudioEvent) {
    UIAudioHooks::PlayMusicAudioEvent = [this](const MusicClip&, bool loop, float in, float out) -> IMusicUnit* {
      auto* unit = engine::Runtime::Current().scenes().ActiveScene().CreateRoot("unit")->AddComponent<FakeMusicUnit>();
      unit->journal = &_journal;
      unit->id = ++_made;
      _journal.push_back("play unit" + std::to_string(unit->id) + (loop ? " loop " : " once ") + std::to_string(in) +
                         " " + std::to_string(out));
      return unit;
    };
  }
  ~MusicProbe() { UIAudioHooks::PlayMusicAudioEvent = _saved; }
  MusicProbe(const MusicProbe&) = delete;
  MusicProbe& operator=(const MusicProbe&) = delete;

 private:
  Journal& _journal;
  UIAudioHooks::PlayMusicHandler _saved;
  int _made = 0;
};

// Records interface sounds while alive.
class SfxProbe {
 public:
  SfxProbe() : _id(UIAudioHooks::PlayUISfxAudio.Add([this](UISfxType t) { played.push_back(t); })) {}
  ~SfxProbe() { UIAudioHooks::PlayUISfxAudio.Remove(_id); }
  SfxProbe(const SfxProbe&) = delete;
  SfxProbe& operator=(const SfxProbe&) = delete;
  std::vector<UISfxType> played;

 private:
  int _id;
};

// A page that journals its steps as "<name> <step>".
template <class Self>
class JournalPage : public UIBase {
 public:
  Journal* journal = nullptr;

 protected:
  void Register() override { UIManager::I()->Register<Self>(static_cast<Self*>(this)); }
  void Show() override {
    UIBase::Show();
    Note("show");
  }
  void Close() override {
    UIBase::Close();
    Note("close");
  }
  void Pause() override {
    UIBase::Pause();
    Note("pause");
  }
  void Resume() override {
    UIBase::Resume();
    Note("resume");
  }
  void Note(const std::string& step) {
    if (journal) journal->push_back(node()->name + " " + step);
  }
};

// A page root with a canvas group and a "Bg" child; configure the page before the scope closes.
template <class Page>
Page* MakePage(const std::string& name, Journal* journal, bool withBg = true) {
  engine::Node* root = engine::Runtime::Current().scenes().ActiveScene().CreateRoot(name);
  root->AddComponent<engine::CanvasGroup>();
  if (withBg) root->AddChild("Bg");
  auto* page = root->AddComponent<Page>();
  page->journal = journal;
  return page;
}

}  // namespace uitest
