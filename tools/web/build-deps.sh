#!/usr/bin/env bash
# Builds the game's C and C++ libraries for the browser, once per machine, from Debian's source
# packages, into a cache outside the clone. Every clone and CI reuse it; a library is rebuilt only
# when its Debian version or its recipe below changes. Prints the prefix on the last line of its
# output; what it is doing goes to stderr, one line per library it builds. Builds on one machine
# take turns: the cache is locked while this runs.
#
#   tools/web/build-deps.sh            # VOYAGE_WEB_CACHE overrides the cache folder, JOBS the cores
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${VOYAGE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/voyage-web}
jobs=${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
prefix=$cache/prefix
mkdir -p "$cache/src" "$cache/build" "$prefix/include" "$prefix/lib/pkgconfig"

# Two builds in one cache would build into each other's folders: the second waits.
exec 9>"$cache/lock"
if ! flock -n 9; then
  echo "waiting for another build of the web libraries in $cache …" >&2
  flock 9
fi

"$here/install-tools.sh" >&2
export NODE_PATH=/usr/share/nodejs   # emcc's optimizer imports acorn from there
export EMCC_CFLAGS="-O2"

# apt-get source into $cache/src/<pkg>; prints the unpacked folder.
fetch() {
  local pkg=$1 version dir
  version=$(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -V | tail -1)
  dir=$cache/src/$pkg-$version
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) ||
      { echo "apt-get source $pkg=$version failed (is the deb-src line there?)" >&2; exit 1; }
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs "build_<name> SRC" unless the stamp says this version and recipe are already built (the
# recipe: the library's build function and the helpers it calls).
libraries=(zlib:zlib mbedtls:mbedtls sqlite:sqlite3 freetype:freetype sdl2:libsdl2
           sdl2_ttf:libsdl2-ttf sdl2_image:libsdl2-image gtest:googletest)
library() {
  local name=$1 pkg=$2 number=$3 src stamp recipe
  src=$(fetch "$pkg")
  recipe=$( (declare -f "build_$name" cmake_lib) | sha1sum | cut -c1-12)
  stamp="$prefix/.built-$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(basename "$src") $recipe" ]; then return; fi
  printf 'web library %d/%d: %s from %s … ' "$number" "${#libraries[@]}" "$name" "$(basename "$src")" >&2
  local start=$SECONDS
  rm -rf "$cache/build/$name" && mkdir -p "$cache/build/$name"
  "build_$name" "$src" "$cache/build/$name" > "$cache/build/$name.log" 2>&1 ||
    { echo "failed; its log: $cache/build/$name.log" >&2; tail -20 "$cache/build/$name.log" >&2; exit 1; }
  echo "$(basename "$src") $recipe" > "$stamp"
  echo "$((SECONDS - start)) s" >&2
}

cmake_lib() {  # SRC BUILD [cmake options...]
  local src=$1 build=$2; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

build_zlib() {  # its CMake build wants a Windows resource file Debian removed
  cp -a "$1/." "$2/" && cd "$2"
  emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$jobs" libz.a
  emmake make install
}

build_mbedtls() {  # AES-CBC and Base64 for the text cipher
  cmake_lib "$1" "$2" -DENABLE_TESTING=OFF -DENABLE_PROGRAMS=OFF -DMBEDTLS_FATAL_WARNINGS=OFF \
    -DUSE_SHARED_MBEDTLS_LIBRARY=OFF -DUSE_STATIC_MBEDTLS_LIBRARY=ON
}

# The amalgamation is made natively (tclsh), then compiled for the web for size: the game's store
# makes a few small commits, so speed is not what counts, and it uses none of the left-out parts
# (JSON, UTF-16, shared cache, progress and trace hooks, declared types, deprecated calls, and in
# its SQL: views, triggers, foreign keys, window functions, ALTER TABLE, ANALYZE, REINDEX,
# EXPLAIN, common table expressions, incremental blobs). Those that change the grammar
# must be given to the parser generator too (OPTS of the amalgamation's make).
build_sqlite() {
  cd "$2"
  local omit
  omit=$(printf -- '-DSQLITE_OMIT_%s ' VIEW TRIGGER FOREIGN_KEY WINDOWFUNC ALTERTABLE ANALYZE REINDEX EXPLAIN CTE \
         INCRBLOB AUTHORIZATION)
  "$1/configure" --disable-tcl >/dev/null
  make sqlite3.c OPTS="$omit"
  # shellcheck disable=SC2086  # $omit is a list of flags
  EMCC_CFLAGS="" emcc -Oz -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_TRACE \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_COMPLETE $omit
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
}

# With our zlib (without it, freetype compiles in a second copy). Only the modules an OpenType CFF
# face needs are registered (the same rendering and auto-hinter as the desktop's): the other font
# drivers and renderers are then never referenced, so the link leaves them out of the wasm.
build_freetype() {
  mkdir -p "$2/source" && cp -a "$1/." "$2/source/"
  cat > "$2/source/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  cmake_lib "$2/source" "$2/build" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}

# For size, and without the parts the game never uses in a browser (joysticks, haptics, sensors,
# HID devices, battery, locales, opening URLs, the disk-writer sound and EGL offscreen video): with
# them, every frame's event pump polls joysticks and links their mapping tables into the wasm.
build_sdl2() {
  EMCC_CFLAGS="-Os" cmake_lib "$1" "$2" -DCMAKE_BUILD_TYPE=MinSizeRel -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF
}

build_sdl2_ttf() {
  cmake_lib "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {  # PNG only: stb_image loads, miniz saves (screenshots); both ship in its source
  cmake_lib "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}

# GoogleTest from Debian's libgtest-dev sources, with exceptions, for the web build's tests.
build_gtest() {
  cmake_lib "$1" "$2" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions
}

for i in "${!libraries[@]}"; do
  library "${libraries[i]%%:*}" "${libraries[i]#*:}" $((i + 1))
done

# Header-only libraries: the same Debian headers the desktop build uses.
# Replaced only when they differ, so a build reading them from another clone is never left without.
for h in nlohmann CLI; do
  if ! diff -rq "/usr/include/$h" "$prefix/include/$h" >/dev/null 2>&1; then
    rm -rf "$prefix/include/$h.new" && cp -a "/usr/include/$h" "$prefix/include/$h.new"
    rm -rf "$prefix/include/$h" && mv "$prefix/include/$h.new" "$prefix/include/$h"
  fi
done
echo "$prefix"
