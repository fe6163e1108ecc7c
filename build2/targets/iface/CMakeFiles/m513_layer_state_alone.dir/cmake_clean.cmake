file(REMOVE_RECURSE
  "CMakeFiles/m513_layer_state_alone.dir/layer_state_alone.cpp.o"
  "CMakeFiles/m513_layer_state_alone.dir/layer_state_alone.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_layer_state_alone.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
