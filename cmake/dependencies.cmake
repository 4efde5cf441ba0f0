# scripts/packages.txt lists the Debian packages that provide these.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.22 SDL2_image SDL2_ttf>=2.20 SDL2_mixer)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0>=2.52 pugixml libpng)
foreach(package fmt glm nlohmann_json box2d CLI11 Threads)
  find_package(${package} REQUIRED)
endforeach()
