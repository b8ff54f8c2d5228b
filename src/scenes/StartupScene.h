// The start-up scene: the logo chain, the start-up pages (loading, agreement, no network, store
// sign-in and anti-addiction, terms and privacy) and the driver that runs the start-up queue. Its
// pages sit above every other scene, so the terms and privacy pages draw over the game scene's
// settings panel when it opens them.
#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kStartupScene = "Startup";
// Sorting order of the scene's roots: the logos under everything, the pages over everything, and
// the keyboard's focus ring (this scene's and the game scene's) over the pages.
inline constexpr int kLogoSortingOrder = -10;
inline constexpr int kStartupPagesSortingOrder = 100;
inline constexpr int kFocusRingSortingOrder = 200;

void BuildStartupScene(engine::Scene& scene);
