# Libraries of the browser build: the same target names as Dependencies.cmake, pointing at the
# static libraries tools/web/build-deps.sh made from Debian's source packages (VOYAGE_WEB_PREFIX).
set(VOYAGE_WEB_PREFIX "$ENV{HOME}/.cache/voyage-web/prefix" CACHE PATH "Prefix of the libraries built for the web")
if(NOT EXISTS ${VOYAGE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No web libraries under ${VOYAGE_WEB_PREFIX}: run tools/web/build-deps.sh (make web does)")
endif()
set(_web_lib ${VOYAGE_WEB_PREFIX}/lib)
set(_web_include ${VOYAGE_WEB_PREFIX}/include)

# voyage_web_library(TARGET INCLUDE_DIR LIBRARY... [DEPS target...])
function(voyage_web_library target include)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(name IN LISTS ARG_UNPARSED_ARGUMENTS)
    list(APPEND libs ${_web_lib}/lib${name}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${include}"
    INTERFACE_LINK_LIBRARIES "${libs};${ARG_DEPS}")
endfunction()

voyage_web_library(ZLIB::ZLIB ${_web_include} z)
voyage_web_library(SQLite::SQLite3 ${_web_include} sqlite3)
voyage_web_library(MbedTLS::mbedcrypto ${_web_include} mbedcrypto)
voyage_web_library(PkgConfig::SDL2 ${_web_include}/SDL2 SDL2)
voyage_web_library(PkgConfig::SDL2_TTF ${_web_include}/SDL2 SDL2_ttf freetype DEPS PkgConfig::SDL2 ZLIB::ZLIB)
voyage_web_library(PkgConfig::SDL2_IMAGE ${_web_include}/SDL2 SDL2_image DEPS PkgConfig::SDL2)
voyage_web_library(nlohmann_json::nlohmann_json ${_web_include})
voyage_web_library(CLI11::CLI11 ${_web_include})
# No threads in this build: nothing built for the browser starts one (the simulator is not built).
voyage_web_library(Threads::Threads ${_web_include})
if(VOYAGE_BUILD_TESTS)
  # Test programs run under node, on the real file system (their temporary folders). Node 20's
  # fetch would make this emscripten load the .wasm as a browser does, from a URL.
  set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
  voyage_web_library(GTest::gtest ${_web_include} gtest)
  set_property(TARGET GTest::gtest PROPERTY INTERFACE_LINK_OPTIONS -sNODERAWFS=1)
  voyage_web_library(GTest::gtest_main ${_web_include} gtest_main DEPS GTest::gtest)
  voyage_web_library(GTest::gmock ${_web_include} gmock DEPS GTest::gtest)
  voyage_web_library(GTest::gmock_main ${_web_include} gmock_main DEPS GTest::gmock)
endif()

# libc++ 13 lacks <coroutine>: web/compat has it. Exceptions are off in emscripten unless asked for,
# and coroutines need tail calls (their musttail jumps). No other call may become one: clang 14
# turns a call in tail position that passes a struct by value (a Color, say) into a tail call whose
# argument lived in the frame it has just left, so the callee reads garbage (the close buttons and
# slider knobs came out transparent).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)
