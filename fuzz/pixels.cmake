# Random images, rectangles and tolerances through the pixel routines, the BMP
# reader and the counter recogniser. Their sources are compiled into the target
# so that libFuzzer's coverage sees inside them.
set(pixels_fuzz_root ${CMAKE_CURRENT_LIST_DIR}/..)
keelmate_add_fuzzer(fuzz_pixels
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pixels_fuzz.cpp
    ${pixels_fuzz_root}/image/CxImage.cpp
    ${pixels_fuzz_root}/image/CxFile.cpp
    ${pixels_fuzz_root}/image/BmpFileReader.cpp
    ${pixels_fuzz_root}/pixels/WindowCapture.cpp
    ${pixels_fuzz_root}/pixels/TemplateSearch.cpp
    ${pixels_fuzz_root}/pixels/ScaledTemplate.cpp
    ${pixels_fuzz_root}/image/SmoothScale.cpp
    ${pixels_fuzz_root}/pixels/ColourSearch.cpp
    ${pixels_fuzz_root}/pixels/ImageChecksum.cpp
    ${pixels_fuzz_root}/pixels/SaveImageFile.cpp
    ${pixels_fuzz_root}/pixels/TemplateStore.cpp
    ${pixels_fuzz_root}/textrecog/GlyphTemplates.cpp
    ${pixels_fuzz_root}/textrecog/GlyphDecode.cpp
    ${pixels_fuzz_root}/textrecog/GlyphMatch.cpp
    ${pixels_fuzz_root}/textrecog/GlyphDump.cpp
    ${pixels_fuzz_root}/textrecog/PageResample.cpp
    ${pixels_fuzz_root}/textrecog/ScaledDigitMatch.cpp
    ${pixels_fuzz_root}/textrecog/RunList.cpp
    ${pixels_fuzz_root}/textrecog/TextRecog.cpp
  LIBS keelmate_platform)
