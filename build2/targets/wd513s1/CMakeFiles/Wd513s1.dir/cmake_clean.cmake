file(REMOVE_RECURSE
  "../../bin/Wd513s1.pdb"
  "../../bin/Wd513s1.so"
  "../../generated/Wd513s1.exports"
  "../../generated/Wd513s1_fixed_replies.cpp"
  "CMakeFiles/Wd513s1.dir/__/__/generated/Wd513s1_fixed_replies.cpp.o"
  "CMakeFiles/Wd513s1.dir/__/__/generated/Wd513s1_fixed_replies.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_exec.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_exec.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_interrupts.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_interrupts.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_layer.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_layer.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_memory.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_memory.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_registers.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_registers.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_session.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_session.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/exports_trace.cpp.o"
  "CMakeFiles/Wd513s1.dir/exports_trace.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/fixed_replies.cpp.o"
  "CMakeFiles/Wd513s1.dir/fixed_replies.cpp.o.d"
  "CMakeFiles/Wd513s1.dir/not_offered.cpp.o"
  "CMakeFiles/Wd513s1.dir/not_offered.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Wd513s1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
