# The desktop programs stand on Qt 6 Widgets, which a build machine may
# lack: M513_GUI AUTO builds them when Qt 6.4 is found, ON requires it,
# OFF leaves them out. M513_HAVE_GUI says what was decided.
set(M513_GUI AUTO CACHE STRING "Build the desktop programs on Qt 6 Widgets: AUTO, ON or OFF")
set_property(CACHE M513_GUI PROPERTY STRINGS AUTO ON OFF)
string(TOUPPER "${M513_GUI}" m513_gui_choice)
set(M513_HAVE_GUI OFF)
if(m513_gui_choice STREQUAL "ON")
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Test)
  set(M513_HAVE_GUI ON)
elseif(m513_gui_choice STREQUAL "AUTO")
  find_package(Qt6 6.4 QUIET COMPONENTS Widgets PrintSupport Test)
  if(Qt6_FOUND AND Qt6Widgets_FOUND AND Qt6PrintSupport_FOUND AND Qt6Test_FOUND)
    set(M513_HAVE_GUI ON)
  else()
    message(STATUS "Qt 6.4 Widgets not found: the desktop programs are left out")
  endif()
elseif(NOT m513_gui_choice STREQUAL "OFF")
  message(FATAL_ERROR "M513_GUI is AUTO, ON or OFF, not ${M513_GUI}")
endif()

if(M513_HAVE_GUI)
  # Tests of views run without a display; smoke tests start an Xvfb.
  find_program(M513_XVFB Xvfb)
  set(M513_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
  file(MAKE_DIRECTORY ${M513_SCREENSHOT_DIR})
endif()

# A Qt Test program of views, run offscreen.
function(m513_qtest name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${M513_TEST_BIN_DIR} AUTOMOC ON)
  m513_test_optimization(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;M513_TEST_SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${name}.scratch;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_gui.supp:print_suppressions=0"
    TIMEOUT 120)
endfunction()
