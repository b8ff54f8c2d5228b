// Whether an OpenGL implementation, by the name it reports (GL_RENDERER), draws on the CPU: Mesa's
// llvmpipe and softpipe (a desktop or a virtual display without a GPU, Xvfb), its old swrast, and
// the other vendors' CPU rasterisers. Through such a GL every frame costs the whole window's pixels
// of CPU work, shared out among as many threads, and nothing of it is kept between frames; the
// window then draws with SDL's software renderer instead, which keeps a frame's unchanged beginning
// (see sdl/sdl_painter.h) and pushes the window's pixels straight to the display. A name that does
// not say so is taken for a GPU: a hardware renderer stays the default.
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline bool GlDrawsOnTheCpu(std::string_view glRenderer) {
  // Case as the implementations spell it: "LLVM" alone is in the names of AMD's GPU drivers too.
  static constexpr std::array<std::string_view, 6> kCpuRasterisers = {
      "llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "GDI Generic", "Apple Software Renderer"};
  for (std::string_view name : kCpuRasterisers)
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

}  // namespace engine
