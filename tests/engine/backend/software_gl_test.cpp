// Which GL implementations the window takes for a CPU rasteriser (and draws with the software
// renderer instead), by the names they report.
#include "engine/backend/software_gl.h"

#include <gtest/gtest.h>

namespace {

TEST(SoftwareGlTest, TellsCpuRasterisersFromGpusByTheirNames) {
  const struct {
    const char* glRenderer;
    bool cpu;
  } names[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
      {"Apple M1", false},
      {"virgl", false},
      {"", false},  // no GL context to ask: not taken for a CPU rasteriser
  };
  for (const auto& [glRenderer, cpu] : names) EXPECT_EQ(engine::GlDrawsOnTheCpu(glRenderer), cpu) << glRenderer;
}

}  // namespace
