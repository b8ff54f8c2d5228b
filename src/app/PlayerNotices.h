// The lines the player reads when the game cannot keep its progress, and when a newer version of
// the browser game is ready; shared by the desktop's full-disk notice and the browser page's news.
#pragma once

namespace notices {

// The saves could not be written for want of space (a full disk, the browser's quota).
inline constexpr const char* kSaveNoSpace = "进度暂时无法保存，腾出存储空间后会自动保存";
// The browser refuses the page its storage (site data blocked, a private window, storage closed).
inline constexpr const char* kSaveRefused = "浏览器不允许保存进度，允许本站存储数据后会自动保存";
// The browser's copy of a newer version is ready; it is used from the next launch on.
inline constexpr const char* kUpdateReady = "新版本已就绪，下次打开时更新";

}  // namespace notices
