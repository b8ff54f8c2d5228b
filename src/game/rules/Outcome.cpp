#include "game/rules/Outcome.h"

namespace rules {

std::string Tip::Text() const {
  std::string t = text;
  if (hasNumber) t += std::to_string(number);
  return t;
}

}  // namespace rules
