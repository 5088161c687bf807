# The menu commands, the options dialog, the about box and the teaching dialog (Windows only),
# joined to the program Keelmate.exe when it is defined, with the support
# library and its help page put beside the program.

add_library(keelmate_ui_menus
  ${CMAKE_CURRENT_LIST_DIR}/CProgramOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTeachScreensDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCommands.cpp)
target_link_libraries(keelmate_ui_menus PUBLIC keelmate_framework keelmate_app_options
  keelmate_tidewell_client keelmate_shell_open keelmate_gamescreen keelmate_app comctl32 comdlg32)

set(keelmate_dialogs_rc ${PROJECT_SOURCE_DIR}/resources/Dialogs.rc)

if(TARGET Keelmate)
  target_sources(Keelmate PRIVATE ${keelmate_dialogs_rc})
  target_link_libraries(Keelmate PRIVATE keelmate_ui_menus)
  add_custom_target(keelmate_support_files
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tidewell> $<TARGET_FILE_DIR:Keelmate>
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${KEELMATE_HELP_PAGE}"
            "$<TARGET_FILE_DIR:Keelmate>/Keelmate Help.html"
    DEPENDS tidewell "${KEELMATE_HELP_PAGE}")
  add_dependencies(Keelmate keelmate_support_files)
endif()

keelmate_add_test(ui_menus_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ProgramOptionsDialogTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/DialogTestIcons.rc
          ${keelmate_dialogs_rc}
  LIBS keelmate_ui_menus keelmate_platform_win32 keelmate_test_support)
if(TARGET ui_menus_tests)
  target_include_directories(ui_menus_tests PRIVATE ${PROJECT_BINARY_DIR}/resources)
endif()
