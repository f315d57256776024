# The system libraries. Only their link flags are taken, so that all targets compile with the same definitions.
find_package(GTest REQUIRED)
include_directories(SYSTEM /usr/include/freetype2 /usr/include/lua5.4 /usr/include/SDL2)

set(BRANNOCK_BASE_LIBRARIES fmt crypto)
set(BRANNOCK_ENGINE_LIBRARIES SDL2 SDL2_image GLESv2 freetype lua5.4-c++ curl)
