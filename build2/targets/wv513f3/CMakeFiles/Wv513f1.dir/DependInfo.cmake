
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/build2/generated/Wv513f1_fixed_replies.cpp" "targets/wv513f3/CMakeFiles/Wv513f1.dir/__/__/generated/Wv513f1_fixed_replies.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/Wv513f1.dir/__/__/generated/Wv513f1_fixed_replies.cpp.o.d"
  "/work/h58b/targets/wv513f3/profile_wv513f1.cpp" "targets/wv513f3/CMakeFiles/Wv513f1.dir/profile_wv513f1.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/Wv513f1.dir/profile_wv513f1.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/wv513f3/CMakeFiles/wv513f3_engine.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
