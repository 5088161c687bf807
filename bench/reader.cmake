# The game screen reader: a cold locate pass and a confirming pass with a full
# board-screen reading, on a rendered page in memory (the grab left out).
add_executable(reader_bench ${CMAKE_CURRENT_LIST_DIR}/reader_bench.cpp)
# The game's templates are read from the source tree, wherever the benchmark runs.
target_link_libraries(reader_bench PRIVATE keelmate_gamescreen keelmate_sim keelmate_template_folder)
