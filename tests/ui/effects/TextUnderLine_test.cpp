/*
 * Checks underlines made of repeated line characters laid over a label. FixedMetrics replaces real
 * font measuring with fixed widths, so the ratio of label width to character width is known
 * exactly, and LineCount rounds it to a number of characters. Underline builds the label with its
 * component, a tick lets an automatic line appear, and Line finds it by its node name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "support/CleanStateTest.h"
#include "ui/effects/TextUnderLine.h"

using namespace engine;

namespace {

// Halves go to the even neighbour, 4.5 to 4 but 5.5 to 6, and 0.2 would round to 0 but is raised
// to 1.
TEST(TextUnderLineCountTest, RoundsToNearestWithHalvesToEvenAndAtLeastOne) {
  const std::pair<float, int> cases[] = {{4.5f, 4}, {5.5f, 6}, {2.5f, 2}, {3.4f, 3}, {3.6f, 4}, {1.0f, 1}, {0.2f, 1}};
  for (auto [ratio, count] : cases) EXPECT_EQ(TextUnderLine::LineCount(ratio), count) << ratio;
}

// Every character is 10 wide except 'W', which is 15.
class FixedMetrics : public TextMetrics {
 public:
  // Goes through the bytes, so labels must stay ASCII; a longer UTF-8 character would count
  // several times. The 15 of 'W' is what makes half ratios possible.
  Vec2 Measure(const std::string& utf8, const TextStyle& style, float) override {
    float w = 0;
    for (char c : utf8) w += c == 'W' ? 15 : 10;
    return {w, static_cast<float>(style.fontSize)};
  }
};

class TextUnderLineTest : public test_support::CleanStateTest {
 protected:
  TextUnderLineTest() { TextMetrics::Install(std::make_unique<FixedMetrics>()); }

  TextUnderLine* Underline(const std::string& label, UnderLineType type, bool autoLink = true) {
    BuildScope scope;
    Node* n = rt.scenes().ActiveScene().CreateRoot("link");
    text = n->AddComponent<Text>();
    text->text = label;
    text->color = Color::Hex(0x2266CC);
    auto* line = n->AddComponent<TextUnderLine>();
    line->linkText = text;
    line->underLineType = type;
    line->autoLink = autoLink;
    return line;
  }
  // Null as long as there is no line, which lets tests check for its absence.
  Text* Line() const {
    Node* n = text->node()->Find("Underline");
    return n ? n->GetComponent<Text>() : nullptr;
  }

  Runtime rt;
  Text* text = nullptr;
};

TEST_F(TextUnderLineTest, LaysLineCharactersAsWideAsTheLabelOverIt) {
  Underline("WWW", UnderLineType::Bottom);  // 45 wide: 4.5 line characters round to 4
  rt.Tick(1.0 / 60);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Line()->text, "____");
  EXPECT_EQ(Line()->color, text->color);
  EXPECT_EQ(Line()->node()->rect().WorldRect(), text->node()->rect().WorldRect()) << "covers the label";
}

TEST_F(TextUnderLineTest, ACentreLineUsesDashesAndRoundsHalvesToEven) {
  Underline("WWWa", UnderLineType::Center);  // 55 wide: 5.5 round to 6
  rt.Tick(1.0 / 60);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Line()->text, "------");
}

TEST_F(TextUnderLineTest, NoAutoLinkNoLineAndAClickActionMakesAButton) {
  TextUnderLine* line = Underline("abc", UnderLineType::Bottom, false);
  // Gives the component its chance to add a line; without a frame, finding none would prove
  // nothing.
  rt.Tick(1.0 / 60);
  EXPECT_EQ(Line(), nullptr);
  int clicks = 0;
  // Called by hand it builds the line without waiting for a frame, and the action adds a Button to
  // the label's node.
  line->CreateLink(text, [&clicks] { ++clicks; });
  auto* button = text->node()->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Line()->text, "___");
  // A null label must be tolerated.
  EXPECT_NO_THROW(line->CreateLink(nullptr, nullptr));
}

}  // namespace
