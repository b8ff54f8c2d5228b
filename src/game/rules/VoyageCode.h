// Voyage codes: ten characters that fix a voyage (its seed and its three traits), to sail it again
// or share it. Nine characters carry 45 bits (a 24-bit seed and three 7-bit trait numbers,
// scrambled so that neighbouring seeds do not read alike); the tenth is a check character that
// catches any one character typed wrong. The alphabet leaves out 0, 1, I and O.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataPool;

namespace rules {

inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t kCodeLength = 10;
// Seeds a code can carry: a voyage that should have a code draws its seed below this.
inline constexpr std::uint32_t kCodeSeedLimit = 1u << 24;
// Trait ids a code can carry: 10000 to 10127 (32 trait groups of four rarities).
inline constexpr int kCodeFirstTrait = 10000;
inline constexpr int kCodeTraitSpan = 128;

struct VoyageCode {
  std::uint32_t seed = 0;        // below kCodeSeedLimit
  std::array<int, 3> traits{};  // trait ids in the order chosen
  friend bool operator==(const VoyageCode&, const VoyageCode&) = default;
};

enum class CodeProblem { None, Empty, Length, Character, Check, Trait };

struct CodeReading {
  std::optional<VoyageCode> code;
  CodeProblem problem = CodeProblem::None;
};

// The code's text. Nothing when the seed or a trait is out of what a code carries.
std::optional<std::string> WriteVoyageCode(const VoyageCode& code);

// Reads what a player typed: case, spaces and dashes do not matter. A trait id that is not in
// `knownTraits` (the trait table's ids) is refused, so a code from other tables never sails.
CodeReading ReadVoyageCode(std::string_view typed, const std::vector<int>& knownTraits);

// The tip for a code that cannot be read (empty for None).
std::string CodeProblemTip(CodeProblem problem);

// The trait ids a code may name: the switched-on traits of the table.
std::vector<int> CodeTraits(const DataPool& data);

// The day's voyage: one code per calendar day, the same for every player on every platform with
// the same trait table: the seed and three traits of different groups drawn from the day alone.
// `day` counts local days since 1970-01-01 (local seconds / 86400, rounded down).
VoyageCode DailyVoyageCode(std::int64_t day, const std::vector<int>& knownTraits);

}  // namespace rules
