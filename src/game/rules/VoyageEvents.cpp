#include "game/rules/VoyageEvents.h"

#include <stdexcept>

namespace rules {

void VoyageEvents::push_back(const VoyageEvent& event) {
  if (_size == kCapacity) throw std::length_error("an operation reported more events than a list holds");
  new (&_storage[_size++ * sizeof(VoyageEvent)]) VoyageEvent(event);
}

void VoyageEvents::append(const VoyageEvents& more) {
  for (const VoyageEvent& e : more) push_back(e);
}

const VoyageEvent* VoyageEvents::Find(VoyageEvent::Kind kind) const {
  for (const VoyageEvent& e : *this)
    if (e.kind == kind) return &e;
  return nullptr;
}

}  // namespace rules
