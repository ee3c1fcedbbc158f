# Everything that needs Qt: the view, the game's window and the script player.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Svg Multimedia Test)

verdona_sources(view_sources src/app/view)
file(GLOB view_headers CONFIGURE_DEPENDS src/app/view/*.h)
qt_add_library(verdona_view STATIC ${view_sources} ${view_headers})
set_target_properties(verdona_view PROPERTIES AUTOMOC ON)
qt_add_qml_module(verdona_view URI Verdona VERSION 1.0 NO_PLUGIN DEPENDENCIES QtQuick
                  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Verdona)
target_include_directories(verdona_view PUBLIC src PRIVATE src/app/view)
target_link_libraries(verdona_view PUBLIC Qt6::Quick Qt6::Svg)

verdona_tests(view-tests FOLDERS tests/app LINKS verdona_view verdona_engine verdona_http_client)
target_sources(view-tests PRIVATE src/app/StartHeap.cpp)

add_library(verdona_host STATIC src/app/Host.cpp)
target_link_libraries(verdona_host PUBLIC verdona_view)

add_executable(verdona src/app/main.cpp src/app/AudioOutput.cpp src/app/DesktopDevice.cpp
  src/app/RemoteClient.cpp src/app/StartHeap.cpp)
target_link_libraries(verdona PRIVATE verdona_host verdona_game verdona_service CLI11::CLI11)
add_dependencies(verdona sounds verdona-sound verdona-remote)
install(TARGETS verdona)
# The audio device's libraries, loaded once the game first plays a sound rather than at its start.
add_library(verdona-sound MODULE src/app/sound/AudioSink.cpp)
target_link_libraries(verdona-sound PRIVATE Qt6::Multimedia)
set_target_properties(verdona-sound PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/verdona)
install(TARGETS verdona-sound LIBRARY DESTINATION lib/verdona)
# The client of a server, loaded when the game plays on one.
add_library(verdona-remote MODULE src/app/remote/Entry.cpp src/platform/http/HttpClient.cpp)
target_include_directories(verdona-remote PRIVATE src)
target_link_libraries(verdona-remote PRIVATE ${httplib_LINK_LIBRARIES})
target_link_options(verdona-remote PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
set_target_properties(verdona-remote PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/verdona)
install(TARGETS verdona-remote LIBRARY DESTINATION lib/verdona)
install(FILES src/app/verdona.desktop DESTINATION share/applications)
install(FILES content/art/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME verdona.svg)

add_library(verdona_hands STATIC src/tools/drive/ViewHands.cpp)
target_link_libraries(verdona_hands PUBLIC verdona_view verdona_rig Qt6::Test)

add_executable(verdona-drive src/tools/drive/main.cpp)
target_link_libraries(verdona-drive PRIVATE verdona_hands verdona_rig CLI11::CLI11)

# The floors that the window's figures are measured against.
add_library(verdona_floor STATIC benchmarks/floor/Floor.cpp)
target_link_libraries(verdona_floor PUBLIC Qt6::Core)
add_executable(verdona-floor benchmarks/floor/main.cpp)
target_link_libraries(verdona-floor PRIVATE verdona_floor Qt6::Quick)

verdona_sources(view_benchmark_sources benchmarks/view)
add_library(verdona_view_benchmarks OBJECT ${view_benchmark_sources})
target_link_libraries(verdona_view_benchmarks PUBLIC verdona_host verdona_hands verdona_floor
                      benchmark::benchmark)
target_include_directories(verdona_view_benchmarks PRIVATE benchmarks)
target_link_libraries(verdona-bench PRIVATE verdona_view_benchmarks)
add_dependencies(verdona-bench verdona verdona-floor)

# The late game in its real window, offscreen, with the window's own timing.
verdona_tests(window-tests FOLDERS tests/window LINKS verdona_host verdona_rig
              ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_sources(window-tests PRIVATE benchmarks/view/Desktop.cpp benchmarks/LateGame.cpp)
target_link_libraries(window-tests PRIVATE Qt6::Test)
target_include_directories(window-tests PRIVATE benchmarks)

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.txt)
set(tour ${PROJECT_SOURCE_DIR}/tests/scenarios/tour.txt)
list(REMOVE_ITEM scenarios ${tour})

# Plays a script with the window; its pictures go to that folder of the build.
function(verdona_scenario name script folder)
  add_test(NAME scenario.${name} COMMAND verdona-drive --shots ${PROJECT_BINARY_DIR}/${folder} ${ARGN} ${script})
  set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 900)
endfunction()

foreach(script ${scenarios})
  get_filename_component(name ${script} NAME_WE)
  verdona_scenario(${name} ${script} shots)
endforeach()
verdona_scenario(tour ${tour} tour)
verdona_scenario(tour-german ${tour} tour/german --language German)
verdona_scenario(tour-french ${tour} tour/french --language French)
verdona_scenario(tour-swedish ${tour} tour/swedish --language Swedish)
verdona_scenario(tour-small ${tour} tour/small --size 360x640)
# Screens beyond the tour, played in German so that the view test sees their words too.
foreach(name ranking ranking-guide friends mail help-desk email-account store-transfer live-event event-trains)
  verdona_scenario(${name}-german ${PROJECT_SOURCE_DIR}/tests/scenarios/${name}.txt shots/german --language German)
endforeach()
verdona_scenario(event-single-depot-german ${PROJECT_SOURCE_DIR}/tests/scenarios/event-single-depot.txt shots/german --language German)
verdona_scenario(autoplay-event-german ${PROJECT_SOURCE_DIR}/tests/scenarios/autoplay-event.txt shots/german --language German)
# Friends and e-mail logins again with each device reaching the backend's HTTP server, as the
# players of a shared server do.
foreach(name friends email-account)
  verdona_scenario(${name}-over-http ${PROJECT_SOURCE_DIR}/tests/scenarios/${name}.txt shots/http --over-http)
endforeach()
add_test(NAME programs COMMAND ${PROJECT_SOURCE_DIR}/tests/programs.sh ${PROJECT_BINARY_DIR})

# A delegate may use the ids of its file, which qmllint calls unqualified.
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ui/*.qml)
add_custom_target(qml-lint COMMAND Qt6::qmllint --unqualified disable -I ${PROJECT_BINARY_DIR}/qml ${qml_files}
                  DEPENDS verdona_view WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
