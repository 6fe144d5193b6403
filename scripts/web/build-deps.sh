#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_mixer, SDL2_ttf with FreeType,
# SDL2_image, Box2D, SQLite, zlib) for WebAssembly from Debian's source packages, into PREFIX.
# Nothing is downloaded from elsewhere: emscripten's own "ports" would fetch from the internet.
# A second run finds PREFIX/.complete and returns at once.
# Usage: scripts/web/build-deps.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "$1")
[ -f "$prefix/.complete" ] && [ -f "$prefix/lib/libz.a" ] && exit 0
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
src="$prefix/src"
mkdir -p "$src" "$prefix/lib" "$prefix/include"

fetch_sources() {
  cd "$src"
  for package in libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image freetype box2d sqlite3; do
    ls -d "$src/$package"-[0-9]* >/dev/null 2>&1 || \
      ls -d "$src/${package#lib}"-[0-9]* >/dev/null 2>&1 || apt-get source -qq "$package" >/dev/null
  done
  # zlib's source as the desktop build's headers have it: the newest one may be on a security
  # mirror that the machine cannot reach.
  ls -d "$src"/zlib-[0-9]* >/dev/null 2>&1 || \
    apt-get source -qq "zlib=$(dpkg-query -W -f='${source:Version}' zlib1g-dev)" >/dev/null
}

# Compiles the given C or C++ files in parallel into one static library (emcc picks the language by
# the file's extension).
compile_library() {
  local name=$1 flags=$2; shift 2
  local objects="$prefix/obj/$name"
  mkdir -p "$objects"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'emcc -O2 '"$flags"' -c "$1" -o "'"$objects"'/$(echo "$1" | md5sum | cut -c1-12)-$(basename "$1").o"' _ {}
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

build_sdl() {
  local dir
  dir=$(ls -d "$src"/libsdl2-2*)
  cd "$dir"
  local files=(src/*.c src/atomic/*.c src/audio/*.c src/audio/disk/*.c src/audio/dummy/*.c
               src/audio/emscripten/*.c src/cpuinfo/*.c src/dynapi/*.c src/events/*.c src/file/*.c
               src/filesystem/emscripten/*.c src/haptic/*.c src/haptic/dummy/*.c src/hidapi/*.c
               src/joystick/*.c src/joystick/emscripten/*.c src/libm/*.c src/loadso/dlopen/*.c
               src/locale/*.c src/locale/emscripten/*.c src/misc/*.c src/misc/emscripten/*.c
               src/power/*.c src/power/emscripten/*.c src/render/*.c src/render/opengles2/*.c
               src/render/software/*.c src/sensor/*.c src/sensor/dummy/*.c src/stdlib/*.c
               src/thread/*.c src/thread/generic/*.c src/timer/*.c src/timer/unix/*.c src/video/*.c
               src/video/emscripten/*.c src/video/yuv2rgb/*.c)
  mkdir -p "$prefix/include/SDL2"
  cp include/*.h "$prefix/include/SDL2/"
  cp include/SDL_config_emscripten.h "$prefix/include/SDL2/SDL_config.h"
  compile_library SDL2 "-I$prefix/include/SDL2 -Iinclude -DUSING_GENERATED_CONFIG_H" "${files[@]/#/$dir/}"
}

build_mixer() {
  local dir
  dir=$(ls -d "$src"/libsdl2-mixer-2*)
  cd "$dir"
  cp include/SDL_mixer.h "$prefix/include/SDL2/"
  # The game hands the mixer its own synthesised samples, so no music codec is built in.
  compile_library SDL2_mixer "-I$prefix/include/SDL2 -Isrc -Isrc/codecs" \
    "$dir"/src/*.c "$dir"/src/codecs/load_aiff.c "$dir"/src/codecs/load_voc.c
}

build_freetype() {
  local dir
  dir=$(ls -d "$src"/freetype-2*)
  cd "$dir"
  local modules=(base/ftbase.c base/ftinit.c base/ftsystem.c base/ftdebug.c base/ftbitmap.c base/ftglyph.c
                 base/ftmm.c base/ftsynth.c base/ftstroke.c truetype/truetype.c sfnt/sfnt.c
                 smooth/smooth.c raster/raster.c autofit/autofit.c psnames/psnames.c cff/cff.c
                 psaux/psaux.c pshinter/pshinter.c gzip/ftgzip.c)
  cp -r include/freetype include/ft2build.h "$prefix/include/"
  # Only the modules built above are registered: TrueType and CFF fonts, drawn smooth.
  mkdir -p "$prefix/include/web"
  cat > "$prefix/include/web/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
  # Its gzip support uses the zlib built here, not a second copy of its own.
  compile_library freetype "-DFT2_BUILD_LIBRARY -DFT_CONFIG_MODULES_H='<web/ftmodule.h>' -DFT_CONFIG_OPTION_SYSTEM_ZLIB \
    -I$prefix/include -Iinclude" \
    "${modules[@]/#/$dir/src/}"
}

build_ttf() {
  local dir
  dir=$(ls -d "$src"/libsdl2-ttf-2*)
  cd "$dir"
  cp SDL_ttf.h "$prefix/include/SDL2/"
  compile_library SDL2_ttf "-I$prefix/include/SDL2 -I$prefix/include" "$dir/SDL_ttf.c"
}

build_image() {
  local dir
  dir=$(ls -d "$src"/libsdl2-image-2*)
  cd "$dir"
  cp SDL_image.h "$prefix/include/SDL2/"
  # Screenshots are PNG files written through the bundled miniz; no image loader is needed.
  compile_library SDL2_image "-I$prefix/include/SDL2 -DSDL_IMAGE_SAVE_PNG=1 -DLOAD_BMP" \
    "$dir/IMG.c" "$dir/IMG_png.c" "$dir/IMG_bmp.c"
}

build_box2d() {
  local dir
  dir=$(ls -d "$src"/box2d-2*)
  cd "$dir"
  cp -r include/box2d "$prefix/include/"
  local sources
  mapfile -t sources < <(find "$dir/src" -name '*.cpp')
  compile_library box2d "-std=c++20 -I$dir/include -I$dir/src" "${sources[@]}"
}

build_sqlite() {
  local dir
  dir=$(ls -d "$src"/sqlite3-3*)
  cd "$dir"
  [ -f sqlite3.c ] || { ./configure -q >/dev/null && make -s sqlite3.c >/dev/null; }
  cp sqlite3.h "$prefix/include/"
  compile_library sqlite3 "-DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0" "$dir/sqlite3.c"
}

build_zlib() {
  local dir
  dir=$(ls -d "$src"/zlib-1*)
  cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
  compile_library z "" "$dir"/{adler32,compress,crc32,deflate,inflate,inffast,inftrees,trees,uncompr,zutil}.c
}

copy_json() {
  # nlohmann/json is headers only: the host's package is the same source.
  cp -r /usr/include/nlohmann "$prefix/include/"
}

fetch_sources
build_zlib
build_sdl
build_mixer
build_freetype
build_ttf
build_image
build_box2d
build_sqlite
copy_json
touch "$prefix/.complete"
