# Every outside library the program links, gathered in one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(nlohmann_json 3 REQUIRED)

add_library(kunai_deps INTERFACE)
target_link_libraries(kunai_deps INTERFACE SQLite::SQLite3 OpenSSL::Crypto nlohmann_json::nlohmann_json Threads::Threads)

# The window front end: SDL2 with its font and image companions, and libpng for the screenshots.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
find_package(PNG REQUIRED)
