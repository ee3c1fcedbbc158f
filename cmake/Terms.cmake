# Generates game/shell/ScriptLocalization.h, an accessor for every key of the term tables.
verdona_layer(verdona_terms FOLDERS src/tools/terms LINKS nlohmann_json::nlohmann_json)
add_executable(verdona-terms src/tools/terms/main.cpp)
target_link_libraries(verdona-terms PRIVATE verdona_terms)
target_precompile_headers(verdona-terms REUSE_FROM verdona_precompiled)
verdona_tests(terms-tests FOLDERS tests/tools/terms LINKS verdona_terms)

file(GLOB term_tables CONFIGURE_DEPENDS content/terms/table-*.json)
set(term_header ${PROJECT_BINARY_DIR}/generated/game/shell/ScriptLocalization.h)
add_custom_command(OUTPUT ${term_header}
  COMMAND verdona-terms ${term_header} ${term_tables}
  DEPENDS verdona-terms ${term_tables}
  COMMENT "Generating the term accessors"
  VERBATIM)
add_custom_target(term-accessors DEPENDS ${term_header})

add_dependencies(verdona_game_objects term-accessors)
target_include_directories(verdona_game_objects PUBLIC ${PROJECT_BINARY_DIR}/generated)
