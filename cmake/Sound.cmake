# Renders the recipes of content/sound to WAV files.
verdona_sources(synth_sources src/tools/synth)
add_library(verdona_synth STATIC ${synth_sources})
target_include_directories(verdona_synth PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(verdona_synth PRIVATE nlohmann_json::nlohmann_json)
# Optimised in every configuration, because each fresh build waits for it to run.
target_compile_options(verdona_synth PRIVATE -O2)

add_executable(verdona-synth src/tools/synth/main.cpp)
target_link_libraries(verdona-synth PRIVATE verdona_synth)
verdona_tests(synth-tests FOLDERS tests/tools/synth LINKS verdona_synth fmt::fmt)

file(GLOB sound_recipes CONFIGURE_DEPENDS content/sound/*.json)
set(sound_folder ${PROJECT_BINARY_DIR}/share/verdona/sound)
add_custom_command(OUTPUT sounds.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${sound_folder}
  COMMAND verdona-synth ${PROJECT_SOURCE_DIR}/content/sound ${sound_folder}
  COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
  DEPENDS verdona-synth ${sound_recipes}
  COMMENT "Synthesising the sounds"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS sounds.stamp)
install(DIRECTORY ${sound_folder} DESTINATION share/verdona)
add_dependencies(platform-tests sounds)
