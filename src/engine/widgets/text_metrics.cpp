// The text-metrics slot and the estimate used when no font is loaded (headless runs and tests).
#include <algorithm>
#include <memory>

#include "engine/core/globals.h"
#include "engine/widgets/line_break.h"
#include "engine/widgets/painter.h"

namespace engine {

namespace {

// Close to Noto Sans CJK: ideographs are one em wide, Latin about half, a line 1.45 em high.
class EstimateMetrics final : public TextMetrics {
 public:
  std::vector<TextLine> Layout(const std::string& utf8, const TextStyle& style, float wrapWidth) override {
    const float em = static_cast<float>(style.fontSize);
    auto advance = [em](char32_t c) {
      if (c == ' ') return em * 0.25f;
      if (IsCjk(c)) return em;
      return em * 0.55f;
    };
    return BreakLines(utf8, wrapWidth, advance);
  }
  Vec2 Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) override {
    const float em = static_cast<float>(style.fontSize);
    auto lines = Layout(utf8, style, wrapWidth);
    float width = 0;
    for (auto& l : lines) width = std::max(width, l.width);
    float height = lines.empty() ? 0 : em * 1.45f * (1 + (lines.size() - 1) * style.lineSpacing);
    return {width, height};
  }
};

std::unique_ptr<TextMetrics>& Installed() {
  static std::unique_ptr<TextMetrics> metrics;
  return metrics;
}
const bool g_joinsReset = Globals::OnReset([] { Installed().reset(); });

}  // namespace

std::vector<TextLine> TextMetrics::Layout(const std::string& utf8, const TextStyle&, float) {
  return BreakLines(utf8, 0, [](char32_t) { return 0.0f; });
}

TextMetrics& TextMetrics::Current() {
  static EstimateMetrics estimate;
  auto& installed = Installed();
  return installed ? *installed : estimate;
}

void TextMetrics::Install(std::unique_ptr<TextMetrics> metrics) { Installed() = std::move(metrics); }

}  // namespace engine
