// Long player-facing texts that are scene data: the privacy policy and the two pages of the terms.
#pragma once

namespace texts {
extern const char* const kPrivacyPolicy;
extern const char* const kTermsPage1;
extern const char* const kTermsPage2;
}  // namespace texts
