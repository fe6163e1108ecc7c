file(REMOVE_RECURSE
  "../../../tests/Wv513f3_planted.pdb"
  "../../../tests/Wv513f3_planted.so"
  "CMakeFiles/Wv513f3_planted.dir/__/__/__/generated/Wv513f3_fixed_replies.cpp.o"
  "CMakeFiles/Wv513f3_planted.dir/__/__/__/generated/Wv513f3_fixed_replies.cpp.o.d"
  "CMakeFiles/Wv513f3_planted.dir/planted_fault_profile.cpp.o"
  "CMakeFiles/Wv513f3_planted.dir/planted_fault_profile.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Wv513f3_planted.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
