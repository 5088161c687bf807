# The shot engine: strength over simulated games against a random fleet, search
# time on fixed positions beside a plain reference search, abort latency. A
# plain driver: it prints a few lines of figures, then the machine-readable
# lines last.
add_executable(engine_bench
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench_clocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench_games.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench_positions.cpp
)
target_link_libraries(engine_bench PRIVATE keelmate_engine keelmate_test_support)
