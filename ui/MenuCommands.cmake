# The menu commands, the options dialog and the about box (Windows only),
# joined to the program Keelmate.exe when it is defined, with the support
# library and its help page put beside the program.

if(NOT TARGET keelmate_ui_framework)
  add_library(keelmate_ui_framework ${CMAKE_CURRENT_LIST_DIR}/framework/ModalDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/framework/ControlWindow.cpp)
  target_link_libraries(keelmate_ui_framework PUBLIC comctl32 user32 gdi32)
endif()

add_library(keelmate_ui_menus
  ${CMAKE_CURRENT_LIST_DIR}/CProgramOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCommands.cpp)
target_link_libraries(keelmate_ui_menus PUBLIC keelmate_ui_framework keelmate_app_options
  keelmate_tidewell_client keelmate_shell_open comctl32 comdlg32)

set(keelmate_dialogs_rc ${PROJECT_SOURCE_DIR}/resources/Dialogs.rc)

if(TARGET keelmate)
  target_sources(keelmate PRIVATE ${keelmate_dialogs_rc})
  target_link_libraries(keelmate PRIVATE keelmate_ui_menus)
  add_dependencies(keelmate tidewell)
  add_custom_command(TARGET keelmate POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tidewell> $<TARGET_FILE_DIR:keelmate>
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/support/Keelmate Help.html"
            "$<TARGET_FILE_DIR:keelmate>/Keelmate Help.html")
endif()

keelmate_add_test(ui_menus_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ProgramOptionsDialogTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/DialogTestIcons.rc
          ${keelmate_dialogs_rc}
          ${PROJECT_SOURCE_DIR}/settings/tests/TempFolder.cpp
  LIBS keelmate_ui_menus keelmate_platform_win32)
