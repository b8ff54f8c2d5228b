// Names and descriptions of enumeration values. An enumeration takes part by specialising
// EnumDescriptions<E> with a `members` table; a member may carry a description, as the
// description attribute of an enumeration member would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
  std::optional<std::string_view> description = std::nullopt;
};

// Specialise for each described enumeration:
//   template <> struct EnumDescriptions<Kind> {
//     static constexpr EnumMember<Kind> members[] = {{Kind::A, "A", "first"}, {Kind::B, "B"}};
//   };
template <typename E>
struct EnumDescriptions;

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires { EnumDescriptions<E>::members; };

class EnumTool {
 public:
  EnumTool() = delete;

  // The member's description; without one, its name when nameInstead is set.
  // A value that is no member of the enumeration has no name: none, whatever nameInstead says.
  // When several members share a value, the first one listed answers.
  template <DescribedEnum E>
  static std::optional<std::string> GetDescription(E value, bool nameInstead) {
    for (const EnumMember<E>& member : EnumDescriptions<E>::members) {
      if (member.value != value) continue;
      if (member.description) return std::string(*member.description);
      if (nameInstead) return std::string(member.name);
      return std::nullopt;
    }
    return std::nullopt;
  }
};
