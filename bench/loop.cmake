# The game loop: one monitor tick on the board screen (locate confirm, state
# read, decide), the screen grab left out.
add_executable(loop_bench ${CMAKE_CURRENT_LIST_DIR}/loop_bench.cpp)
target_link_libraries(loop_bench PRIVATE keelmate_app keelmate_sim keelmate_template_folder benchmark::benchmark)
