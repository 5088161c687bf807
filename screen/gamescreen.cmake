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

keelmate_add_test(gamescreen_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_discovery_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_mouse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_locate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_board_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/gamescreen_endtoend_test.cpp
  LIBS keelmate_gamescreen keelmate_sim)
