// C libraries (zlib, SQLite) report a failed allocation as an error code, not as a failed
// `new`. Such a code ends the program the way a failed `new` does: through the installed new
// handler (the game's prints its one line and exits with its own code), else as std::bad_alloc.
#pragma once

namespace engine {

[[noreturn]] void OutOfMemory();

}  // namespace engine
