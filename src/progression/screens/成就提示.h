// 成就提示: the banner that announces a reached achievement. Names queue up; each stays fully
// visible for 停留时间 seconds, then fades out in half a second before the next one shows. It is
// driven by the physics step.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/globals.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class 物体位置变化;

class 成就提示 : public engine::Component {
 public:
  // The live banner, from its creation until it is destroyed.
  static inline 成就提示* instance = nullptr;
  static inline const bool _joinsReset = engine::Globals::OnReset([] { instance = nullptr; });

  成就提示() { instance = this; }
  ~成就提示() override;

  // Scene references and data.
  物体位置变化* 位移 = nullptr;     // plays the banner's entrance when enabled
  engine::CanvasGroup* 组 = nullptr;  // its alpha fades the banner
  engine::Text* 成就名称 = nullptr;
  float 停留时间 = 1.5f;
  std::deque<std::string> 成就单;  // names waiting
  float t = 0;                     // display time left
  float c = 1;                     // current alpha

  // Queues a name (the banner shows itself and takes it in turn).
  void 添加成就(const std::string& 成就名);
  // Shows one name now.
  void 成就达成(const std::string& 成就名);

 protected:
  // Hides itself when first activated.
  void Start() override;
  void FixedUpdate() override;
};
