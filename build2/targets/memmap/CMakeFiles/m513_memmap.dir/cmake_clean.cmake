file(REMOVE_RECURSE
  "CMakeFiles/m513_memmap.dir/area_list.cpp.o"
  "CMakeFiles/m513_memmap.dir/area_list.cpp.o.d"
  "CMakeFiles/m513_memmap.dir/page_store.cpp.o"
  "CMakeFiles/m513_memmap.dir/page_store.cpp.o.d"
  "libm513_memmap.a"
  "libm513_memmap.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_memmap.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
