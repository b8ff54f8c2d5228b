// The achievement counters the game writes, by key "ach_type*para_x", in one place: the voyage
// rules, the skill tree and the data loading write them, the achievement table watches them and
// the data checker checks that every watched counter is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace counter {
inline constexpr const char* 连续登录 = "1*0";  // days in a row (data loading)
inline constexpr const char* 开始航行 = "2*0";  // voyages started
inline constexpr const char* 最长航行 = "3*0";  // longest voyage in days
inline constexpr const char* 健康归零 = "4*1";  // died of health at least once
inline constexpr const char* 体力归零 = "4*2";
inline constexpr const char* 物资归零 = "4*3";
inline constexpr const char* 解除疾病 = "5*1";  // diseases cured
inline constexpr const char* 解除风暴 = "5*2";
inline constexpr const char* 解除饥荒 = "5*3";
inline constexpr const char* 完成航行 = "6*0";  // voyages won
inline constexpr const char* 抽卡 = "7*0";      // cards drawn
inline constexpr const char* 技能升级 = "8*0";  // skill levels bought
inline constexpr const char* 天赋种类 = "10*0";  // distinct traits ever chosen
inline constexpr const char* 里程 = "11*0";      // longest mileage in hundreds
}  // namespace counter

// Every counter the game writes.
inline constexpr std::array<const char*, 14> kAllCounters = {
    counter::连续登录, counter::开始航行, counter::最长航行, counter::健康归零, counter::体力归零,
    counter::物资归零, counter::解除疾病, counter::解除风暴, counter::解除饥荒, counter::完成航行,
    counter::抽卡,     counter::技能升级, counter::天赋种类, counter::里程};

// The same counters by number, in the order of kAllCounters. The voyage rules count with these,
// so a draw compares no key; the keys are for the store, the save and the table.
enum class Counter : std::uint8_t {
  连续登录, 开始航行, 最长航行, 健康归零, 体力归零, 物资归零, 解除疾病,
  解除风暴, 解除饥荒, 完成航行, 抽卡,     技能升级, 天赋种类, 里程,
};
inline constexpr std::size_t kCounterCount = kAllCounters.size();

constexpr const char* CounterKey(Counter c) { return kAllCounters[static_cast<std::size_t>(c)]; }
static_assert(CounterKey(Counter::连续登录) == counter::连续登录 && CounterKey(Counter::抽卡) == counter::抽卡 &&
              CounterKey(Counter::里程) == counter::里程);

// What one count of a counter is worth in the words of its achievements: the mileage is counted in
// hundreds, while "里程达到1000" speaks of the mileage itself.
inline int CounterUnit(std::string_view key) { return key == counter::里程 ? 100 : 1; }
