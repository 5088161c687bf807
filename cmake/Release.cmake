# The release for Windows users: one zip, Keelmate-<version>-win64.zip, made
# by `cpack` in the Windows build folder. The portable program and what it
# loads from beside itself at the zip's top, the game simulator as a demo in
# Demo/, the read-me and the licence as Windows text files.

set(release_text ${PROJECT_BINARY_DIR}/release-text)
configure_file(release/README.txt ${release_text}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${release_text}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file("release/Try it.txt" "${release_text}/Try it.txt" @ONLY NEWLINE_STYLE CRLF)

install(PROGRAMS $<TARGET_FILE:Keelmate> $<TARGET_FILE:tidewell> $<TARGET_FILE:keelmate_cutter> DESTINATION .)
install(FILES "${KEELMATE_HELP_PAGE}" ${release_text}/README.txt ${release_text}/LICENSE.txt DESTINATION .)
install(PROGRAMS $<TARGET_FILE:keelmate_simulator> DESTINATION Demo)
install(FILES "${release_text}/Try it.txt" DESTINATION Demo)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Keelmate)
set(CPACK_PACKAGE_VENDOR "The Keelmate developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Keelmate-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The files at the zip's top: unpacked into a folder of the user's choice,
# Keelmate.exe is at its top, where the package managers' manifests say.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The release's name, shared with the release script and the version check.
set(KEELMATE_RELEASE_ZIP_NAME ${CPACK_PACKAGE_FILE_NAME}.zip CACHE INTERNAL "")
if(KEELMATE_TESTS)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME release_version
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/release/check_release.py version
              --exe $<TARGET_FILE:Keelmate> --zip-name ${KEELMATE_RELEASE_ZIP_NAME} --version ${PROJECT_VERSION})
  endif()
endif()
