file(REMOVE_RECURSE
  "../../bin/Wv513f1.pdb"
  "../../bin/Wv513f1.so"
  "../../generated/Wv513f1.exports"
  "../../generated/Wv513f1_fixed_replies.cpp"
  "CMakeFiles/Wv513f1.dir/__/__/generated/Wv513f1_fixed_replies.cpp.o"
  "CMakeFiles/Wv513f1.dir/__/__/generated/Wv513f1_fixed_replies.cpp.o.d"
  "CMakeFiles/Wv513f1.dir/profile_wv513f1.cpp.o"
  "CMakeFiles/Wv513f1.dir/profile_wv513f1.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Wv513f1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
