# The game screen reader: window discovery, locating the game area, reading
# the board and the screen state, and clicking in the game.
add_library(keelmate_gamescreen
  ${CMAKE_CURRENT_LIST_DIR}/GameScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreenDiscovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreenLocate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreenBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreenState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreenMouse.cpp
)
target_link_libraries(keelmate_gamescreen PUBLIC
  keelmate_pixels keelmate_textrecog keelmate_platform keelmate_app_state keelmate_engine keelmate_settings)

file(GLOB gamescreen_test_sources ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_*.cpp)
keelmate_add_test(gamescreen_tests
  SOURCES ${gamescreen_test_sources}
  LIBS keelmate_gamescreen keelmate_sim)
