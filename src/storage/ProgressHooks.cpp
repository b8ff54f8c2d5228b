/*
 * Gives each hook a default handler, so it can be called before anything subscribes, and restores
 * those defaults on an engine-wide reset.
 */
#include "storage/ProgressHooks.h"

#include "engine/core/globals.h"
#include "progression/data/DataPool.h"

namespace {
void Nothing() {}
void StoreInPool(const std::string& key, int value) { DataPool::Instance().GetOverPool[key] = value; }
std::string AcceptAll(const DataPool&) { return {}; }
}  // namespace

std::function<void()> ProgressHooks::ReadSkillTree = Nothing;
std::function<void()> ProgressHooks::ReadAchievements = Nothing;
std::function<void(const std::string&, int)> ProgressHooks::StoreAchievement = StoreInPool;
std::function<std::string(const DataPool&)> ProgressHooks::CheckTables = AcceptAll;

namespace {
// Stands after the hooks because statics of one file are initialised in order: they hold their
// defaults before Reset is registered.
const bool g_joinsReset = engine::Globals::OnReset(&ProgressHooks::Reset);
}  // namespace

void ProgressHooks::Reset() {
  ReadSkillTree = Nothing;
  ReadAchievements = Nothing;
  StoreAchievement = StoreInPool;
  CheckTables = AcceptAll;
}
