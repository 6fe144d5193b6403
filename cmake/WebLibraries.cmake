# The libraries of the browser build, built for WebAssembly by scripts/web/build-deps.sh into
# STARHOP_WEB_PREFIX, under the same target names the desktop build finds on the system.
set(STARHOP_WEB_PREFIX "" CACHE PATH "Where scripts/web/build-deps.sh put the WebAssembly libraries")
if(NOT EXISTS "${STARHOP_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "STARHOP_WEB_PREFIX (${STARHOP_WEB_PREFIX}) has no finished library build; run ./web")
endif()

function(starhop_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${STARHOP_WEB_PREFIX}/lib/${file}"
                        INTERFACE_INCLUDE_DIRECTORIES "${STARHOP_WEB_PREFIX}/include;${STARHOP_WEB_PREFIX}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

starhop_web_library(SDL2::SDL2 libSDL2.a)
starhop_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
starhop_web_library(ZLIB::ZLIB libz.a)
starhop_web_library(starhop_freetype libfreetype.a ZLIB::ZLIB)
starhop_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 starhop_freetype)
starhop_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
starhop_web_library(box2d::box2d libbox2d.a)
starhop_web_library(SQLite::SQLite3 libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${STARHOP_WEB_PREFIX}/include")

# The game throws to refuse broken scene files; the browser's own exceptions keep that cheap.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
