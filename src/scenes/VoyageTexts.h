// The voyage's player-facing scene texts: the names and descriptions of the card kinds, the
// captions of the card-draw display, and the three stories.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace texts {

// Caption of each card-draw result, by card kind 0..11 (11: the refused draw).
extern const std::array<std::string, 12> kDrawCaptions;
// Names and descriptions of the six cargo kinds, by cargo index.
extern const std::array<std::string, 6> kCargoNames;
extern const std::array<std::string, 6> kCargoDescriptions;
// Story pages: the opening story of the first play, the story after a victory within 100 days
// and the one after a later victory.
extern const std::vector<std::string> kOpeningStory;
extern const std::vector<std::string> kSuccessStory;
extern const std::vector<std::string> kOvertimeStory;

}  // namespace texts
