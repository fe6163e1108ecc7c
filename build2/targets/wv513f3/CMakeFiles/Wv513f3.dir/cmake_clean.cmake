file(REMOVE_RECURSE
  "../../bin/Wv513f3.pdb"
  "../../bin/Wv513f3.so"
  "../../generated/Wv513f3.exports"
  "../../generated/Wv513f3_fixed_replies.cpp"
  "CMakeFiles/Wv513f3.dir/__/__/generated/Wv513f3_fixed_replies.cpp.o"
  "CMakeFiles/Wv513f3.dir/__/__/generated/Wv513f3_fixed_replies.cpp.o.d"
  "CMakeFiles/Wv513f3.dir/profile_wv513f3.cpp.o"
  "CMakeFiles/Wv513f3.dir/profile_wv513f3.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Wv513f3.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
