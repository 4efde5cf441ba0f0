# The game reads assets/ beside its executable: the baked atlases, and links to the other files and the fonts.
set(source ${PROJECT_SOURCE_DIR}/assets)
set(shipped ${CMAKE_BINARY_DIR}/assets)
set(PINEPAW_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache CACHE PATH "Rendered sprites, shared by all builds")

file(MAKE_DIRECTORY ${shipped}/fonts)
foreach(entry audio data maps config.json)
  file(CREATE_LINK ${source}/${entry} ${shipped}/${entry} SYMBOLIC)
endforeach()

foreach(font Comfortaa-Bold.ttf NotoSansCJK-Bold.ttc)
  find_file(FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/comfortaa opentype/noto comfortaa noto-cjk google-noto-cjk TTF)
  file(CREATE_LINK ${FONT_${font}} ${shipped}/fonts/${font} SYMBOLIC)
endforeach()

file(GLOB baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(pinepaw-bake ${baker_sources})
target_link_libraries(pinepaw-bake PRIVATE PkgConfig::BAKE nlohmann_json::nlohmann_json Threads::Threads)
# It is a build step: it should be quick in every kind of build.
target_compile_options(pinepaw-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(pinepaw-bake PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE art CONFIGURE_DEPENDS ${source}/art/*)
add_custom_command(
  OUTPUT ${shipped}/atlas/index.json
  COMMAND pinepaw-bake ${source}/art ${PINEPAW_BAKE_CACHE} ${shipped}/atlas
  DEPENDS pinepaw-bake ${art}
  COMMENT "Baking the pictures")
add_custom_target(assets DEPENDS ${shipped}/atlas/index.json)
