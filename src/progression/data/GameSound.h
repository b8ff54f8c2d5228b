// The game's sound clips (the sound player's named clips), one list for every model that asks for
// a sound in the records it returns.
#pragma once

enum class 音效 {
  无,  // no sound
  报错音效,
  游戏按钮音效,
  游戏通用按钮,
  使用按钮,
  疾病debuff,
  饥荒debuff,
  风暴debuff,
  游戏成功音效,
  游戏失败音效,
  UR卡音效,
  成就tips,
};
