/*
 * Runs the start-up from beginning to end. Awake builds the queue and registers the entry points
 * through which the host reports language and permission results; Start then launches the routine
 * that works through the queue. Steps call back into ShowInitStep and HandOverToGame.
 */
#include "startup/StartInitSequence.h"

#include "engine/platform/host.h"
#include "engine/widgets/controls.h"
#include "startup/InitLoadPage.h"
#include "ui/tools/GameState.h"
#include "ui/tools/Log.h"

namespace {
constexpr const char* kLanguageEntry = "GetLanguageType";
constexpr const char* kReadPermissionEntry = "CheckSelfReadPermissionEnd";
constexpr const char* kLocalPermissionEntry = "CheckSelfLocalPermissionEnd";
}  // namespace

void StartInitSequence::Awake() {
  _initializeQueue = std::make_unique<DefaultInitialize>(this);
  // The handlers capture this, so OnDestroy has to unregister the same names before the object is
  // gone.
  engine::Host::RegisterEntryPoint(kLanguageEntry, [this](const std::string& tag) { GetLanguageType(tag); });
  engine::Host::RegisterEntryPoint(kReadPermissionEntry, [this](const std::string&) { CheckSelfReadPermissionEnd(); });
  engine::Host::RegisterEntryPoint(kLocalPermissionEntry,
                                   [this](const std::string&) { CheckSelfLocalPermissionEnd(); });
}

void StartInitSequence::Start() { StartRoutine(Run()); }

void StartInitSequence::OnDestroy() {
  for (const char* entry : {kLanguageEntry, kReadPermissionEntry, kLocalPermissionEntry})
    engine::Host::UnregisterEntryPoint(entry);
}

engine::Routine StartInitSequence::Run() {
  // Takes a step before testing the count, so the queue must start non-empty. A step that never
  // completes, as after a data failure, leaves _finished unset.
  do {
    co_await _initializeQueue->OnGetNextInitializeItem();
  } while (_initializeQueue->RemainingStep() > 0);
  _finished = true;
  _finishedAt = std::chrono::steady_clock::now();
}

void StartInitSequence::ShowInitStep(const std::string& step) {
  if (hotInitLoadPage) hotInitLoadPage->UpdatePrompt(step);
}

void StartInitSequence::HandOverToGame() {
  if (engine::CanvasGroup* group = hotInitLoadPage ? hotInitLoadPage->CanvasGroup() : nullptr) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  _handedOver = true;
}

LanguageType StartInitSequence::LanguageOfTag(const std::string& language) {
  // Case-sensitive substring tests where the first match wins: "zh-CN" gives SC, while an
  // unmatched "fr" falls back to EN.
  if (language.find("en") != std::string::npos) return LanguageType::EN;
  if (language.find("ja") != std::string::npos) return LanguageType::JP;
  if (language.find("zh") != std::string::npos) return LanguageType::SC;
  return LanguageType::EN;
}

void StartInitSequence::GetLanguageType(const std::string& language) {
  Log::Info("curr phone language : " + language);
  GameState::LanguageType = LanguageOfTag(language);
}
