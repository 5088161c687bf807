# Learning the opponents' fleets: shots per game with and without what was
# learned, against the kinds of opponents the simulator's fleet generator draws.
add_executable(learned_bench
  ${CMAKE_CURRENT_LIST_DIR}/learned_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench_clocks.cpp
)
target_link_libraries(learned_bench PRIVATE keelmate_engine keelmate_sim keelmate_test_support)
