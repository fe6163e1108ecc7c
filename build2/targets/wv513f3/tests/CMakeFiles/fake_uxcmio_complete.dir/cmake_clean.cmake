file(REMOVE_RECURSE
  "CMakeFiles/fake_uxcmio_complete.dir/fake_uxcmio.cpp.o"
  "CMakeFiles/fake_uxcmio_complete.dir/fake_uxcmio.cpp.o.d"
  "fake_uxcmio/complete/UxCmIO.pdb"
  "fake_uxcmio/complete/UxCmIO.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fake_uxcmio_complete.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
