#include "engine/platform/out_of_memory.h"

#include <new>

namespace engine {

void OutOfMemory() {
  // A handler may free some memory and return; the allocation that failed is not retried here.
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

}  // namespace engine
