# Every third-party package the build uses is found here, once, as an imported target the folders link:
#   GW::SDL2, GW::SDL2_mixer, GW::SDL2_ttf, GW::epoxy, GW::imgui (pkg-config), nlohmann_json::nlohmann_json,
#   SQLite::SQLite3, CLI11::CLI11, and Bullet through BULLET_INCLUDE_DIRS / BULLET_LIBRARIES (Debian's Bullet
#   CMake config is broken, so its find module is used).
find_package(PkgConfig REQUIRED)

function(gw_find_pkg_config target module)
  pkg_check_modules(GW_PKG_${target} REQUIRED IMPORTED_TARGET GLOBAL ${module})
  add_library(GW::${target} ALIAS PkgConfig::GW_PKG_${target})
endfunction()

gw_find_pkg_config(SDL2 sdl2)
gw_find_pkg_config(SDL2_mixer SDL2_mixer)
gw_find_pkg_config(SDL2_ttf SDL2_ttf)
gw_find_pkg_config(epoxy epoxy)
gw_find_pkg_config(imgui imgui)

find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Bullet REQUIRED)
find_package(CLI11 REQUIRED)

if(GW_BUILD_BENCH)
  # Boost.Graph (header-only part): the A* peer of the nav bench. Nothing the game ships uses it.
  find_package(Boost 1.74 REQUIRED CONFIG COMPONENTS headers)
endif()
