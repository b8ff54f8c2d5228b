// Every player text of the events, traits and achievements tables inside the label that shows it,
// at every text size: the event panel's situation, answers and outcomes; a trait's name and
// description on the talent card and on the voyage screen; an achievement's name and description
// in the list and its name on the banner. The screens' own walk sees only the rows on show.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "engine/core/scene.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

nlohmann::json Rows(const std::string& table) {
  std::ifstream in(std::string(VOYAGE_DATA_DIR) + "/" + table + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str())["JSON数据"];
}

std::vector<std::string> Column(const nlohmann::json& rows, const char* key) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(row[key].get<std::string>());
  return texts;
}

class ContentFit : public test_support::CleanStateTest {
 protected:
  ContentFit() : game(HarnessOptions{.seed = 5, .offscreen = true}) {}

  // The first label whose path ends with `suffix`, in any loaded scene.
  engine::Text* Label(const std::string& suffix) {
    engine::Text* found = nullptr;
    std::function<void(engine::Node&, const std::string&)> walk = [&](engine::Node& n, const std::string& path) {
      if (found) return;
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found = n.GetComponent<engine::Text>();
      }
      for (auto& child : n.children()) walk(*child, path + "/" + child->name);
    };
    for (auto& scene : game.runtime().scenes().loaded())
      for (auto& root : scene->roots()) walk(*root, root->name);
    return found;
  }

  // The texts that overflow the label at some text size, one line each.
  std::string Overflowing(const std::string& suffix, const std::vector<std::string>& texts) {
    engine::Text* label = Label(suffix);
    if (!label) return "no label " + suffix + "\n";
    const std::string kept = label->text;
    std::string out;
    for (float scale : {1.0f, 1.25f, 1.5f}) {
      engine::Text::sizeScale = scale;
      for (const std::string& text : texts) {
        label->text = text;
        if (!label->Fits()) out += suffix + " at " + std::to_string(int(scale * 100)) + " %: " + text + "\n";
      }
    }
    engine::Text::sizeScale = 1;
    label->text = kept;
    return out;
  }

  GameHarness game;
};

TEST_F(ContentFit, EveryEventTraitAndAchievementTextFitsItsLabelAtEveryTextSize) {
  const nlohmann::json events = Rows("Event_Data");
  const nlohmann::json traits = Rows("Character_Trait");
  const nlohmann::json achievements = Rows("Achieve_Data");
  std::vector<std::string> outcomes = Column(events, "select_1_desc");
  for (const std::string& t : Column(events, "select_2_desc")) outcomes.push_back(t);
  std::vector<std::string> labels = Column(events, "select_1");
  for (const std::string& t : Column(events, "select_2")) labels.push_back(t);

  std::string overflowing;
  overflowing += Overflowing("Screens/Voyage/Bg/Event/Panel/Text", Column(events, "event_desc"));
  overflowing += Overflowing("Screens/Voyage/Bg/Event/Panel/Text", outcomes);
  overflowing += Overflowing("Screens/Voyage/Bg/Event/Panel/Option1/Label", labels);
  overflowing += Overflowing("Screens/Voyage/Bg/Event/Panel/Option2/Label", labels);
  overflowing += Overflowing("Screens/Talent/Bg/Trait0/Name", Column(traits, "name_CN"));
  overflowing += Overflowing("Screens/Talent/Bg/Trait0/Desc", Column(traits, "desc1_CN"));
  overflowing += Overflowing("Screens/Voyage/Bg/Trait0/Name", Column(traits, "name_CN"));
  overflowing += Overflowing("Screens/Voyage/Bg/Trait0/Desc", Column(traits, "desc1_CN"));
  overflowing += Overflowing("/Achievement/Panel/Name", Column(achievements, "CN_name"));
  overflowing += Overflowing("/Achievement/Panel/Desc", Column(achievements, "CN_desc"));
  overflowing += Overflowing("/AchievementBanner/Banner/Body/Name", Column(achievements, "CN_name"));
  EXPECT_EQ(overflowing, "");
}

}  // namespace
