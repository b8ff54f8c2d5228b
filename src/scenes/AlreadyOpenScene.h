// The scene a second copy of the game opens instead of the start-up when another copy already
// plays on the same data folder: one notice and a quit button. It touches no save.
#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kAlreadyOpenScene = "AlreadyOpen";
inline constexpr const char* kAlreadyOpenTitle = "远航已经打开";
#ifdef __EMSCRIPTEN__
// A browser's copies share one site's storage, and a second copy is a second tab.
inline constexpr const char* kAlreadyOpenText = "远航已在另一个标签页中打开。\n请回到那个标签页继续航行，\n这里没有改动你的存档。";
#else
inline constexpr const char* kAlreadyOpenText = "另一个远航窗口正在使用这个存档文件夹。\n请回到那个窗口继续航行，\n这里没有改动你的存档。";
#endif

void BuildAlreadyOpenScene(engine::Scene& scene);
