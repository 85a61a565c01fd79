# The web build (Emscripten). The libraries the desktop finds through pkg-config and CMake
# packages come from build-web/deps/prefix instead, built from Debian's source packages by
# scripts/web-deps; this file gives them the desktop's target names so the folders' own
# CMakeLists stay the same on both platforms.
set(VELMORA_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH
    "Prefix of the WebAssembly libraries (scripts/web-deps)")
set(_p "${VELMORA_WEB_PREFIX}")
if(NOT EXISTS "${_p}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly libraries in ${_p}: run scripts/web-deps")
endif()

# Header-only nlohmann-json is the host's own copy, seen through a folder of its own so the
# rest of /usr/include stays out of the web compile.
set(_json "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${_json}")
if(NOT EXISTS "${_json}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${_json}/nlohmann" SYMBOLIC)
endif()

# velmora_web_target(NAME ARCHIVE...): an imported target linking the prefix's archives.
function(velmora_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(a ${ARGN})
    list(APPEND libs "${_p}/lib/lib${a}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_p}/include;${_p}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

velmora_web_target(PkgConfig::SDL2 SDL2)
# SDL_ttf shapes text with HarfBuzz (right-to-left Hebrew and its points), which reads glyphs
# through FreeType.
velmora_web_target(PkgConfig::SDL2_TTF SDL2_ttf harfbuzz freetype)
velmora_web_target(PkgConfig::SDL2_MIXER SDL2_mixer)
velmora_web_target(PkgConfig::SDL2_IMAGE SDL2_image)
velmora_web_target(SQLite::SQLite3 sqlite3)
velmora_web_target(OpenSSL::Crypto crypto)
velmora_web_target(ICU::uc icuuc icudata)
add_library(ICU::i18n INTERFACE IMPORTED GLOBAL)
# Fonts come from the site's data file, not fontconfig; a page has no threads.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_json}")

# Emscripten 3.1.6's libc++ 13 lacks <coroutine> and floating-point to_chars/from_chars: web/compat
# supplies them. The game catches exceptions (nlohmann-json throws), so they are on.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
