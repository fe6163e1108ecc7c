file(REMOVE_RECURSE
  "CMakeFiles/m513_image_records.dir/ihex.cpp.o"
  "CMakeFiles/m513_image_records.dir/ihex.cpp.o.d"
  "CMakeFiles/m513_image_records.dir/srec.cpp.o"
  "CMakeFiles/m513_image_records.dir/srec.cpp.o.d"
  "libm513_image_records.a"
  "libm513_image_records.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_image_records.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
