# Pixel routines and counter recognition on a full-size capture; OpenCV's
# template matching is measured beside ours when it is installed (benchmark only).
add_executable(pixels_bench ${CMAKE_CURRENT_LIST_DIR}/pixels_bench.cpp)
target_link_libraries(pixels_bench PRIVATE keelmate_textrecog keelmate_pixels benchmark::benchmark)
find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  target_compile_definitions(pixels_bench PRIVATE KEELMATE_BENCH_OPENCV=1)
  target_include_directories(pixels_bench SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(pixels_bench PRIVATE opencv_core opencv_imgproc)
endif()
