# The INI reader and writer on arbitrary bytes. The INI text and encoding code
# is compiled into the target itself so that the fuzzer sees its branches.
keelmate_add_fuzzer(fuzz_ini
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ini_reader.cpp
    ${PROJECT_SOURCE_DIR}/settings/IniText.cpp
    ${PROJECT_SOURCE_DIR}/settings/IniFile.cpp
    ${PROJECT_SOURCE_DIR}/settings/Utf16.cpp
    ${PROJECT_SOURCE_DIR}/settings/ProgramTextPosix.cpp
    ${PROJECT_SOURCE_DIR}/settings/FileStore.cpp
    ${PROJECT_SOURCE_DIR}/settings/FileStorePosix.cpp)
