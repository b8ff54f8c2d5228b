/*
 * Builds one notice page whose quit button can be pressed by pointer or by key: the key component
 * on the root only forwards to the button, so what leaving does is set in one place, its onClick.
 */
#include "scenes/AlreadyOpenScene.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "ui/look/PageLook.h"

namespace {

// Esc, Enter or Space press the quit button, as on every other notice.
class QuitKeys : public engine::Component {
 public:
  engine::Button* quit = nullptr;

 protected:
  void OnEnable() override {
    _handler = engine::Keyboard::onKeyDown().Add([this](engine::Key k) {
      // `quit` is tested at each key press because it is assigned only after AddComponent has
      // returned the component.
      if (quit && (k == engine::Key::Escape || k == engine::Key::Enter || k == engine::Key::Space)) quit->Press();
    });
  }
  // The handler captures `this`, so it must not stay registered once the component is disabled.
  void OnDisable() override { engine::Keyboard::onKeyDown().Remove(_handler); }

 private:
  int _handler = 0;
};

}  // namespace

void BuildAlreadyOpenScene(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("AlreadyOpen");
  root->rect().Stretch();
  engine::Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  look::AddLabel(bg, "Name", "远航", 160, look::kParchmentLight, {0, 480}, {900, 240})->bold = true;
  engine::Node* panel = look::AddPanel(bg, "Notice", {0, -200}, {920, 620});
  look::AddLabel(panel, "Title", kAlreadyOpenTitle, 60, look::kInk, {0, 220}, {800, 100})->bold = true;
  look::AddLabel(panel, "Text", kAlreadyOpenText, 38, look::kMutedInk, {0, 10}, {820, 260})->lineSpacing = 1.25f;
  engine::Button* quit = look::AddButton(panel, "Quit", "退出", true, {0, -210}, {420, 122});
  quit->onClick.Add([] { engine::Application::Quit(); });
  root->AddComponent<QuitKeys>()->quit = quit;
}
