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
  endif()
elseif(NOT m513_gui_choice STREQUAL "OFF")
  message(FATAL_ERROR "M513_GUI is AUTO, ON or OFF, not ${M513_GUI}")
endif()

# The programs of the tool root's bin/ that only a build with Qt makes. A
# build without Qt names them, with the packages that bring them (the
# "gui" line of tools/packages), in one line of its configuration and in
# left_out.txt of the build tree, which `make demo` and `make check` show
# again at their end; CI compares the list with the two trees' bin/.
set(M513_GUI_PROGRAMS CINSPECT cverify dbgwin Hq513s lanaddr monload ramview)
file(REMOVE ${CMAKE_BINARY_DIR}/left_out.txt)
if(NOT M513_HAVE_GUI)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tools/packages m513_gui_line REGEX "^gui:")
  string(REGEX REPLACE "^gui: *([^:]*[^ :]) *:.*$" "\\1" m513_gui_packages "${m513_gui_line}")
  list(JOIN M513_GUI_PROGRAMS ", " m513_gui_names)
  if(m513_gui_choice STREQUAL "OFF")
    set(m513_why "M513_GUI is OFF")
  else()
    set(m513_why "Qt 6.4 Widgets not found")
  endif()
  set(m513_left_out "${m513_why}: left out the desktop programs ${m513_gui_names} and their view and smoke tests; Debian's ${m513_gui_packages} bring them")
  message(STATUS "${m513_left_out}")
  file(WRITE ${CMAKE_BINARY_DIR}/left_out.txt "${m513_left_out}\n")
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
  m513_test_program(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;M513_TEST_SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${name}.scratch;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_gui.supp:print_suppressions=0"
    TIMEOUT 120)
endfunction()
