# The game screen reader: a cold locate pass and a confirming pass with a full
# board-screen reading, on a rendered page in memory (the grab left out).
add_executable(reader_bench ${CMAKE_CURRENT_LIST_DIR}/reader_bench.cpp)
target_link_libraries(reader_bench PRIVATE keelmate_gamescreen keelmate_sim)
# The game's templates are read from the source tree, wherever the benchmark runs.
target_compile_definitions(reader_bench PRIVATE KEELMATE_BITMAP_FOLDER="${PROJECT_SOURCE_DIR}/resources/bitmaps")
