# The simulated desktop's screen grab (every reader test pays it once a pass)
# and the settings store on a typical and on a large settings file.
add_executable(platform_bench ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp)
target_link_libraries(platform_bench PRIVATE keelmate_settings keelmate_platform benchmark::benchmark)
