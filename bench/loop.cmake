# The game loop: one monitor tick on the board screen (locate confirm, state
# read, decide), the screen grab left out.
add_executable(loop_bench ${CMAKE_CURRENT_LIST_DIR}/loop_bench.cpp)
target_link_libraries(loop_bench PRIVATE keelmate_app keelmate_sim benchmark::benchmark)
# The game's templates are read from the source tree, wherever the benchmark runs.
target_compile_definitions(loop_bench PRIVATE KEELMATE_BITMAP_FOLDER="${PROJECT_SOURCE_DIR}/resources/bitmaps")
