/*
 * Packs a seed and three trait numbers into one 45-bit payload, scrambles it and spells it as nine
 * base-32 digits plus a check digit. Reading undoes those steps in reverse and then tests the
 * traits against the caller's list. Both directions share the constants and helpers below, so
 * changing one of them changes what existing codes mean. The daily voyage is computed from the day
 * number and the trait list, with its own mixing sequence.
 */
#include "game/rules/VoyageCode.h"

#include <algorithm>

#include "progression/data/DataPool.h"

namespace rules {
namespace {

// 24 seed bits and 3 × 7 trait bits, which is also nine characters of 5 bits.
constexpr int kPayloadBits = 45;
constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << kPayloadBits) - 1;
constexpr std::uint64_t kScramble = 0x1B873593A5ull | 1u;  // odd: invertible modulo 2^45
constexpr int kTraitBits = 7;
constexpr int kSeedBits = 24;

constexpr std::uint64_t InverseModPayload(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right to 3 bits; each step doubles that
  // The correct bits grow 3, 6, 12, 24, 48, 96, past the 45 that are kept. Unsigned wraparound
  // does no harm, since the result only matters modulo a power of two.
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse & kPayloadMask;
}
constexpr std::uint64_t kUnscramble = InverseModPayload(kScramble);
static_assert(((kScramble * kUnscramble) & kPayloadMask) == 1);

// A bijection of 45-bit numbers: multiplication carries low bits up, the shift carries high bits
// down, so every input bit moves many output characters.
std::uint64_t Scramble(std::uint64_t x) {
  for (int round = 0; round < 2; ++round) {
    // Masking comes before the shift, otherwise bits above the 45th would be folded back into the
    // payload.
    x = (x * kScramble) & kPayloadMask;
    x ^= x >> 23;
  }
  return x;
}

std::uint64_t Unscramble(std::uint64_t x) {
  for (int round = 0; round < 2; ++round) {
    // Each round undoes its steps last first: the shift, then the multiplication.
    x ^= x >> 23;  // its own inverse: 2 × 23 > 45
    x = (x * kUnscramble) & kPayloadMask;
  }
  return x;
}

// Odd weights are invertible modulo 32, so changing any one character changes the sum.
int CheckValue(const std::array<int, kCodeLength - 1>& values) {
  // The weights run 1, 3, 5 … 17, so the sum stays at or below 31 × 81 = 2511.
  int sum = 0;
  for (std::size_t i = 0; i < values.size(); ++i) sum += static_cast<int>(2 * i + 1) * values[i];
  return sum % 32;
}

int AlphabetValue(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::size_t at = kCodeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool CodeCarries(int trait) {
  return trait >= kCodeFirstTrait && trait < kCodeFirstTrait + kCodeTraitSpan;
}

// splitmix64: the daily draw must not depend on any library's generator.
std::uint64_t NextMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

std::optional<std::string> WriteVoyageCode(const VoyageCode& code) {
  // A larger seed would spill into the bits of the first trait.
  if (code.seed >= kCodeSeedLimit) return std::nullopt;
  std::uint64_t payload = code.seed;
  for (std::size_t i = 0; i < code.traits.size(); ++i) {
    if (!CodeCarries(code.traits[i])) return std::nullopt;
    // The traits start at bits 24, 31 and 38; 10005 in the second place adds 5 << 31. The
    // CodeCarries test keeps each number within its 7 bits.
    payload |= static_cast<std::uint64_t>(code.traits[i] - kCodeFirstTrait)
               << (kSeedBits + kTraitBits * i);
  }
  const std::uint64_t scrambled = Scramble(payload);
  std::array<int, kCodeLength - 1> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Highest digit first: the shift falls from 40 to 0, matching the reader, which shifts left by
    // 5 for each digit.
    values[i] = static_cast<int>((scrambled >> (5 * (values.size() - 1 - i))) & 31u);
  }
  std::string text;
  for (int v : values) text += kCodeAlphabet[static_cast<std::size_t>(v)];
  text += kCodeAlphabet[static_cast<std::size_t>(CheckValue(values))];
  return text;
}

CodeReading ReadVoyageCode(std::string_view typed, const std::vector<int>& knownTraits) {
  std::string compact;
  for (char c : typed) {
    if (c == ' ' || c == '-' || c == '\t') continue;
    compact += c;
    // Stops at the eleventh character that counts, so a long paste is not copied whole.
    if (compact.size() > kCodeLength) return {std::nullopt, CodeProblem::Length};
  }
  if (compact.empty()) return {std::nullopt, CodeProblem::Empty};
  if (compact.size() != kCodeLength) return {std::nullopt, CodeProblem::Length};
  std::array<int, kCodeLength - 1> values{};
  // The check digit is compared last, when all nine values are in place, so an invalid character
  // anywhere is reported as Character rather than Check.
  for (std::size_t i = 0; i < kCodeLength; ++i) {
    const int v = AlphabetValue(compact[i]);
    if (v < 0) return {std::nullopt, CodeProblem::Character};
    if (i < values.size()) values[i] = v;
    else if (v != CheckValue(values)) return {std::nullopt, CodeProblem::Check};
  }
  std::uint64_t scrambled = 0;
  for (int v : values) scrambled = (scrambled << 5) | static_cast<std::uint64_t>(v);
  const std::uint64_t payload = Unscramble(scrambled);
  VoyageCode code;
  code.seed = static_cast<std::uint32_t>(payload & (kCodeSeedLimit - 1));
  for (std::size_t i = 0; i < code.traits.size(); ++i) {
    const auto number = (payload >> (kSeedBits + kTraitBits * i)) & ((1u << kTraitBits) - 1);
    code.traits[i] = kCodeFirstTrait + static_cast<int>(number);
    if (std::find(knownTraits.begin(), knownTraits.end(), code.traits[i]) == knownTraits.end()) {
      return {std::nullopt, CodeProblem::Trait};
    }
  }
  // A code can pass the check digit and still name one trait twice. WriteVoyageCode does not test
  // for this, so its callers must supply three different traits.
  if (code.traits[0] == code.traits[1] || code.traits[0] == code.traits[2] ||
      code.traits[1] == code.traits[2]) {
    return {std::nullopt, CodeProblem::Trait};
  }
  return {code, CodeProblem::None};
}

std::string CodeProblemTip(CodeProblem problem) {
  switch (problem) {
    case CodeProblem::None: return "";
    case CodeProblem::Empty: return "请输入航线码";
    case CodeProblem::Length: return "航线码应为10个字符";
    case CodeProblem::Character: return "航线码里有无效字符（不含0、1、I、O）";
    case CodeProblem::Check: return "航线码有误，请检查是否抄错";
    case CodeProblem::Trait: return "这条航线码不属于当前版本";
  }
  return "";
}

// The ids keep the pool's iteration order; the reader only searches them and the daily draw sorts
// them.
std::vector<int> CodeTraits(const DataPool& data) {
  std::vector<int> ids;
  for (const auto& [id, trait] : data.CTPool) {
    if (trait.traits_switch == 1) ids.push_back(id);
  }
  return ids;
}

VoyageCode DailyVoyageCode(std::int64_t day, const std::vector<int>& knownTraits) {
  // NextMix advances this state on each call, so the order of draws is part of the result: the
  // seed first, then the traits.
  std::uint64_t state = static_cast<std::uint64_t>(day) ^ 0x5DA1C0DEull;
  VoyageCode code;
  code.seed = static_cast<std::uint32_t>(NextMix(state) % kCodeSeedLimit);
  std::vector<int> pool;
  for (int id : knownTraits) {
    if (CodeCarries(id)) pool.push_back(id);
  }
  // Sorting and removing duplicates makes the draw independent of the order and repeats in
  // `knownTraits`.
  std::sort(pool.begin(), pool.end());
  pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
  std::size_t chosen = 0;
  while (chosen < code.traits.size() && !pool.empty()) {
    const std::size_t at = static_cast<std::size_t>(NextMix(state) % pool.size());
    const int trait = pool[at];
    // A drawn trait leaves the pool whether or not it is kept, so the loop always ends.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    // Four consecutive ids form a group: 10004 to 10007 all give 1.
    const int group = (trait - kCodeFirstTrait) / 4;
    const bool groupTaken = std::any_of(code.traits.begin(), code.traits.begin() + chosen,
                                        [&](int t) { return (t - kCodeFirstTrait) / 4 == group; });
    if (!groupTaken) code.traits[chosen++] = trait;
  }
  // With fewer than three groups to draw from, the remaining traits stay 0, which WriteVoyageCode
  // refuses.
  return code;
}

}  // namespace rules
