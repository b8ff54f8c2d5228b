// InitLoadPage: the start-up's loading page: a prompt line naming the current step, a rotating
// loader, a download-progress group (hidden; nothing downloads in this game) and, when the data
// cannot be loaded, the failure notice with its reason and a quit button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/routine.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class InitLoadPage : public UIBase {
 public:
  // Scene references.
  engine::Text* _downPrompt = nullptr;
  engine::Text* _downProcess = nullptr;
  engine::Image* _downProcessBar = nullptr;
  engine::Node* _downProcessGo = nullptr;
  engine::Image* _loading = nullptr;
  engine::Text* _title = nullptr;  // the big "远航"
  // The failure notice: its group (hidden until a failure), the reason line and the quit button.
  engine::Node* _failGo = nullptr;
  engine::Text* _failReason = nullptr;
  engine::Button* _failQuit = nullptr;

  bool IsRotating() const { return _isRotateing; }

  void UpdatePrompt(const std::string& prompt);
  // Starts the rotating loader unless it runs already; returns at once.
  void StartCheckNetOrUpdate();
  // A download-progress report: bar at `downProcess`, amounts as "<loaded> / <estimated total>".
  void DownCallBack(float downProcess, int downLength);
  void HideDownProcess();
  // As the page starts to fade out over the home screen: its title goes first, faster, so the
  // home's own title is the only one on show through the fade.
  void FadeTitleOut();
  // Shows "数据加载失败" with `reason` in place of the loader; the quit button ends the process.
  void ShowLoadFailure(const std::string& reason);
  // A byte count as 512B, 1.50Kb, 1.00Mb, 1.00G or 1.00T.
  static std::string GetFileSize(std::int64_t size);

  static constexpr const char* kLoadFailedTitle = "数据加载失败";
  // The prompt line from the page's first frame, until the first step says what it does.
  static constexpr const char* kFirstPrompt = "准备出航中...";

 protected:
  void Register() override;

 private:
  engine::Routine LoadingRotate();
  bool _isRotateing = false;
};
