// The scene a second copy of the game opens instead of the start-up when another copy already
// plays on the same data folder: one notice and a quit button. It touches no save.
#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kAlreadyOpenScene = "AlreadyOpen";
inline constexpr const char* kAlreadyOpenTitle = "远航已经打开";
inline constexpr const char* kAlreadyOpenText =
    "这个存档文件夹正由另一个远航窗口使用。\n请回到那个窗口继续航行；这里没有改动你的存档。";

void BuildAlreadyOpenScene(engine::Scene& scene);
