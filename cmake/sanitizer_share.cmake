# The sanitizers' share of the suite: the folders whose tests CI runs in
# its sanitizer tree (label "sanitize"), and the target sanitizer_share
# that builds them and what they need. Every test of the share also runs
# in the ordinary tree; what is left out runs there only.
#
# The share is where memory and undefined-behaviour faults live, and where
# the sanitizers have found them: code that holds raw memory and pointers
# into it, objects whose lifetimes cross threads, sessions and windows,
# arithmetic at the edges of its widths, and code that reads what it did
# not write.
#   platform, common      the system layer and the readers every tool
#                         shares (object modules, CPU information, message
#                         files, the option analyser, the UI models and
#                         the source tools' bars, trees and boxes)
#   targets               the simulators' memory, caches and arithmetic,
#                         the transport's frames from a peer and its
#                         threads, the emulator and monitor targets
#   debugger              the engine over target memory and symbol tables,
#                         the module's sessions and execution thread, the
#                         windows' documents and views, the dialogs that
#                         write back into the session's objects
#   tools, ramview, ide   the hosts around them and the stand-ins they run
#                         (simrun, dbgrun, dbgwin, hqrun, fakeice ...) and
#                         the desktop programs: the IDE, whose main program
#                         opens its modules by dlopen and hands them its
#                         windows, whose manager reads back the option
#                         texts a user typed or a damaged profile holds
#   toolchain/asm, link, convert, lib, stbycheck, utils, drivers,
#   toolchain/cc/parser, checker, analyzer
#                         the readers of sources, objects, libraries and
#                         images: the assembler, the linker, the
#                         converters, the compiler's front end with the
#                         checker's and the analyser's, the drivers'
#                         command lines; the analyser's desktop program
#                         CINSPECT, whose bars and trees outlive and
#                         call one another
#   tests/fuzz            every reader on its seeds
# Left out are the C compiler's optimiser and code generator and their
# tests (thousands of whole programs compiled and run, whose faults are
# wrong code that the ordinary tree finds as well, and which a sanitized
# compiler takes ten times as long over), the random-program
# differential, the documents, the benchmarks and the whole-tree checks
# of the top folder.
#
# Within the share the libraries, programs and modules are sanitized; the
# GoogleTest and Qt Test programs' own sources (M513_TEST_PROGRAM: their
# fixtures and assertions, more than half of the compiling) are compiled
# as in the ordinary tree, which the cache gives again, and linked with
# the sanitized libraries and the sanitizers' run time. Every access the
# code under test makes is checked; what a test's own code does, and an
# inline function of a header that the linker takes from the test's
# object, is not.
set(M513_SANITIZE_FOLDERS
  platform common targets debugger tools ramview ide
  toolchain/asm toolchain/link toolchain/convert toolchain/lib toolchain/stbycheck toolchain/utils
  toolchain/drivers toolchain/cc/parser checker analyzer
  tests/fuzz tests/console_tools tests/omf_builder)
# Within it, the Qt views (the targets of a folder named qt or below one,
# and those named *_qt, *_view or *_views) are not sanitized: widgets over
# the share's models, whose faults the view tests and smokes of the
# ordinary tree show. They are built as there; CI runs the share's tests
# but for those labelled gui and gui_smoke (.ci/run).
# Folders outside the share whose programs its tests run by path (the
# benchmarks' generators make their inputs): built with it, as the
# ordinary tree builds them, and none of their tests run.
set(M513_SANITIZE_ALSO_BUILT bench)

if(NOT M513_SANITIZE)
  return()
endif()
add_custom_target(sanitizer_share)
# Every folder of the build whose path lies under one of the share's.
function(m513_under dir folders result)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${dir})
  set(under OFF)
  foreach(folder ${folders})
    if(path STREQUAL folder OR path MATCHES "^${folder}/")
      set(under ON)
    endif()
  endforeach()
  set(${result} ${under} PARENT_SCOPE)
endfunction()
function(m513_sanitizer_share dir)
  m513_under(${dir} "${M513_SANITIZE_FOLDERS}" in_share)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  if(rel MATCHES "(^|/)qt(/|$)")
    set(in_share OFF)
  endif()
  m513_under(${dir} "${M513_SANITIZE_ALSO_BUILT}" also_built)
  if(in_share OR also_built)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      add_dependencies(sanitizer_share ${target})
      get_target_property(test_program ${target} M513_TEST_PROGRAM)
      if(in_share AND M513_SANITIZE_SCOPE STREQUAL "SHARE" AND NOT type STREQUAL "UTILITY" AND NOT test_program AND
         NOT target MATCHES "_(qt|views?)$")
        # The cache would only keep objects no other tree makes.
        target_compile_options(${target} PRIVATE ${M513_SANITIZE_OPTIONS} -O0 -g1)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
      endif()
    endforeach()
  endif()
  if(in_share)
    set_property(DIRECTORY ${dir} APPEND PROPERTY LABELS sanitize)
  endif()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    m513_sanitizer_share(${sub})
  endforeach()
endfunction()
m513_sanitizer_share(${PROJECT_SOURCE_DIR})
