# Every library comes from Debian's packages; scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(SIGCPP REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 CONFIG QUIET)
find_package(glm CONFIG QUIET)

add_library(tessary_third_party INTERFACE)
target_link_libraries(tessary_third_party INTERFACE
    PkgConfig::SDL2 PkgConfig::GLES PkgConfig::SQLCIPHER PkgConfig::SIGCPP PkgConfig::LIBZIP
    CURL::libcurl fmt::fmt nlohmann_json::nlohmann_json)
# GLM's experimental extensions (gtx/easing, gtx/intersect) need this switch.
target_compile_definitions(tessary_third_party INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_RADIANS)
