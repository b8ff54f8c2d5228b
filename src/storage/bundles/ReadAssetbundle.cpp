#include "storage/bundles/ReadAssetbundle.h"

#include "engine/core/globals.h"
#include "engine/platform/asset_bundle.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "progression/data/CounterKeys.h"
#include "progression/data/DataPool.h"
#include "progression/data/TableProblem.h"

namespace {
constexpr const char* kBundleName = "data.assetbundle";
constexpr const char* kDayStampKey = "timeData";

// The loading fills the process's tables, so it empties them in the process-wide reset (in place:
// callers keep references to the pools). The data layer itself knows nothing of the engine.
const bool g_joinsReset = engine::Globals::OnReset([] { DataPool::Instance() = DataPool{}; });
}  // namespace

void ReadAssetbundle::Awake() {
  if (m_PathURL.empty()) m_PathURL = engine::Paths::streamingAssetsPath() + "/" + kBundleName;
}

int ReadAssetbundle::DateTimeToStamp(const engine::DateTime& time) {
  return static_cast<int>(time.ToSeconds() - 28800);
}

void ReadAssetbundle::CountDaysInARow(IProgressionRestore* progression) {
  engine::DateTime today = engine::Clock::Now();
  today.hour = today.minute = today.second = 0;
  const int stamp = DateTimeToStamp(today);
  const int last = engine::Prefs::GetInt(kDayStampKey, 0);
  engine::Prefs::SetInt(kDayStampKey, stamp);
  const long long d = static_cast<long long>(stamp) - last;
  if (d < 30) return;  // same day, or the clock went back
  const int* previous = DataPool::Instance().GetOverPool.find(counter::连续登录);
  const int value = d >= 87000 ? 1 : (previous ? *previous : 0) + 1;
  if (progression)
    progression->StoreCounter(counter::连续登录, value);
  else
    DataPool::Instance().GetOverPool[counter::连续登录] = value;
}

engine::Routine ReadAssetbundle::LoadGameObjectPackedTogether() {
  lastError.clear();
  loaded = false;
  std::unique_ptr<engine::AssetBundle> bundle;
  try {
    bundle = engine::AssetBundle::LoadFromFile(m_PathURL);
  } catch (const engine::BundleError& e) {
    lastError = std::string("the data bundle is missing or damaged: ") + e.what();
  }
  co_await engine::Wait::NextFrame();  // the request completes on a later frame, as a web request would
  auto fail = [this](std::string reason) {
    engine::DebugLog::Error(lastError);
    throw DataLoadError(lastError, std::move(reason));
  };
  if (!lastError.empty()) fail("找不到数据包，或数据包已损坏：" + m_PathURL);

  auto& pool = DataPool::Instance();
  for (const DataTable& table : kDataTables) {
    std::optional<std::string> text;
    try {
      text = bundle->LoadTextAsset(table.assetName);
      // A value of the wrong kind ("1" for 1) would read as 0 and break every voyage quietly.
      std::vector<TableProblem> wrongKinds;
      if (text) (pool.*table.load)(*text, &wrongKinds);
      if (!wrongKinds.empty())
        throw std::runtime_error(wrongKinds.front().Describe() +
                                 (wrongKinds.size() > 1 ? " (and " + std::to_string(wrongKinds.size() - 1) + " more)" : ""));
    } catch (const std::exception& e) {
      lastError = m_PathURL + ": " + table.assetName + ": " + e.what();
      fail("数据包 " + m_PathURL + " 中的数据表 " + table.assetName + " 已损坏");
    }
    if (!text) {
      lastError = m_PathURL + ": the table " + table.assetName + " is missing";
      fail("数据包 " + m_PathURL + " 缺少数据表 " + table.assetName);
    }
  }
  // Tables that parse but lack what a voyage reads would fail later, under a player's tap: refuse
  // them here, before the progression is restored or anything is written.
  if (const std::string problem = progression ? progression->CheckTables(pool) : std::string();
      !problem.empty()) {
    lastError = m_PathURL + ": " + problem;
    fail("数据包 " + m_PathURL + " 的数据不完整，游戏读不了（详情见日志）");
  }
  pool.GetPoint.push_back(0);
  if (progression) progression->RestoreProgression();
  CountDaysInARow(progression);
  bundle->Unload();
  loaded = true;
}

LoadGameData::LoadGameData() : _readAssetbundle(ReadAssetbundle::I()) {}

engine::Routine LoadGameData::LoadData() { co_await _readAssetbundle->LoadGameObjectPackedTogether(); }
