/*
 * Appending pushes events one at a time, so the receiving list's own kept kinds and capacity
 * decide what stays or throws.
 */
#include "game/rules/VoyageEvents.h"

#include <stdexcept>

namespace rules {

void VoyageEvents::Overflow() {
  throw std::length_error("an operation reported more events than a list holds");
}

void VoyageEvents::append(const VoyageEvents& more) {
  for (const VoyageEvent& e : more) push_back(e);
}

}  // namespace rules
