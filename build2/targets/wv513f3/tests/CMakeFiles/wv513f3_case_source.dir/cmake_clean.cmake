file(REMOVE_RECURSE
  "../../../bin/wv513f3_case_source"
  "../../../bin/wv513f3_case_source.pdb"
  "CMakeFiles/wv513f3_case_source.dir/case_source.cpp.o"
  "CMakeFiles/wv513f3_case_source.dir/case_source.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_case_source.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
