file(REMOVE_RECURSE
  "../../bin/Wv513f2.pdb"
  "../../bin/Wv513f2.so"
  "../../generated/Wv513f2.exports"
  "../../generated/Wv513f2_fixed_replies.cpp"
  "CMakeFiles/Wv513f2.dir/__/__/generated/Wv513f2_fixed_replies.cpp.o"
  "CMakeFiles/Wv513f2.dir/__/__/generated/Wv513f2_fixed_replies.cpp.o.d"
  "CMakeFiles/Wv513f2.dir/profile_wv513f2.cpp.o"
  "CMakeFiles/Wv513f2.dir/profile_wv513f2.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Wv513f2.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
