# Every outside library the program links, gathered in one interface target.
if(EMSCRIPTEN)
  # The browser build links the libraries scripts/web-libs builds from Debian's sources.
  set(KUNAI_WEB_PREFIX "" CACHE PATH "The folder scripts/web-libs built the browser libraries into")
  if(NOT EXISTS "${KUNAI_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "KUNAI_WEB_PREFIX must name the folder scripts/web-libs prints")
  endif()
  # nlohmann's JSON is headers only: the build machine's copy serves, seen through a folder of its own
  # so that no other header of the machine is in reach.
  find_path(KUNAI_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
  file(CREATE_LINK ${KUNAI_NLOHMANN_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
  # Its libc++ has coroutines only under std::experimental, which clang calls deprecated.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
  # WebAssembly's vector instructions make the software painter fast enough for a phone's screen;
  # browsers older than Chrome 91, Firefox 89 or Safari 16.4 lack them. Emscripten carries out SSE2's
  # intrinsics (the painter's translucent fills) with them.
  option(KUNAI_WEB_SIMD "Build the browser version with WebAssembly SIMD" ON)
  if(KUNAI_WEB_SIMD)
    add_compile_options(-msimd128 -msse2)
    add_link_options(-msimd128)
  endif()
  add_library(kunai_deps INTERFACE)
  target_include_directories(kunai_deps SYSTEM INTERFACE ${KUNAI_WEB_PREFIX}/include ${CMAKE_BINARY_DIR}/web-include)
  target_link_libraries(kunai_deps INTERFACE ${KUNAI_WEB_PREFIX}/lib/libsqlite3.a ${KUNAI_WEB_PREFIX}/lib/libcrypto.a)
  add_library(kunai_sdl_deps INTERFACE)
  target_include_directories(kunai_sdl_deps SYSTEM INTERFACE ${KUNAI_WEB_PREFIX}/include/SDL2)
  target_link_libraries(kunai_sdl_deps INTERFACE ${KUNAI_WEB_PREFIX}/lib/libSDL2_ttf.a
                        ${KUNAI_WEB_PREFIX}/lib/libSDL2_image.a ${KUNAI_WEB_PREFIX}/lib/libfreetype.a
                        ${KUNAI_WEB_PREFIX}/lib/libSDL2.a)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(nlohmann_json 3 REQUIRED)

add_library(kunai_deps INTERFACE)
target_link_libraries(kunai_deps INTERFACE SQLite::SQLite3 OpenSSL::Crypto nlohmann_json::nlohmann_json Threads::Threads)

# The window front end: SDL2 with its font, image and sound companions, and libpng for the screenshots.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
find_package(PNG REQUIRED)
add_library(kunai_sdl_deps INTERFACE)
target_link_libraries(kunai_sdl_deps INTERFACE PkgConfig::SDL2 PNG::PNG)
