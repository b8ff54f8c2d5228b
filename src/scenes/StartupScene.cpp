#include "scenes/StartupScene.h"

#include "audio/ComfortSet.h"
#include "channel/ChannelPages.h"
#include "channel/DefaultAdIds.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/runtime.h"
#include "scenes/GamingScene.h"
#include "scenes/Texts.h"
#include "startup/InitLoadPage.h"
#include "startup/LogoShow.h"
#include "startup/NetPrompt.h"
#include "startup/StartInitSequence.h"
#include "startup/StartupLayouts.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/InfoAgree.h"
#include "startup/pages/TermsPages.h"
#include "startup/pages/YinsiShow.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/focus/KeyFocus.h"

void BuildStartupScene(engine::Scene& scene) {
  // The player's text size, motion and colours hold from the first page on.
  ComfortSet::ApplyStored();
  SDKManager::I()->_adidConfig = DefaultAdidConfig();

  engine::Node* logos = scene.CreateRoot("Logos");
  logos->rect().Stretch();
  logos->sortingOrder = kLogoSortingOrder;
  LogoShow* studio = BuildStudioLogo(logos);
  studio->_next = BuildTitleCard(logos);

  // Bottom to top: the loading page, the prompts over it, the text pages over everything.
  engine::Node* pages = scene.CreateRoot("StartupPages");
  pages->rect().Stretch();
  pages->sortingOrder = kStartupPagesSortingOrder;
  InitLoadPage* loading = BuildInitLoadPage(pages);
  NetPrompt* noNetwork = BuildNetPrompt(pages);
  InfoAgree* agreement = BuildInfoAgree(pages);
  TaptapLogin* login = BuildTaptapLogin(pages);
  TaptapAntiPrompt* anti = BuildTaptapAntiPrompt(pages);
  YinsiShow* privacy = BuildYinsiShow(pages);
  privacy->_yinsi = texts::kPrivacyPolicy;
  privacy->_infoAgree = agreement;
  FuwuShow* terms = BuildFuwuShow(pages);
  terms->_fuwu1 = texts::kTermsPage1;
  terms->_fuwu2 = texts::kTermsPage2;
  terms->_infoAgree = agreement;
  agreement->yinsiShow = privacy;
  agreement->_fuwuShow = terms;
  // Before the game scene, whose keys take over once it is loaded, Esc closes the text pages and
  // the keyboard reaches the agreement's and the network prompt's buttons under a ring of its own.
  engine::Node* ring = scene.CreateRoot("StartupFocusRing");
  ring->rect().Stretch();
  ring->sortingOrder = kFocusRingSortingOrder;
  auto* keys = pages->AddComponent<OverlayKeys>();
  keys->focus = ring->AddComponent<KeyFocus>();
  keys->focus->comesBack = true;
  keys->standsAside = [] { return engine::Runtime::Current().scenes().GetSceneByName(kGamingScene) != nullptr; };

  // The driver last: the pages have started (and hidden themselves) before its first step shows one.
  auto* driver = scene.CreateRoot("StartInitSequence")->AddComponent<StartInitSequence>();
  driver->hotInitLoadPage = loading;
  driver->taptapLoginUi = login;
  driver->_taptapAntiPrompt = anti;
  driver->_netPrompt = noNetwork;
  driver->_infoAgree = agreement;
  driver->_logoShow = studio;
}
