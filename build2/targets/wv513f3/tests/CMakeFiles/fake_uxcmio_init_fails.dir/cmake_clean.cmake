file(REMOVE_RECURSE
  "CMakeFiles/fake_uxcmio_init_fails.dir/fake_uxcmio.cpp.o"
  "CMakeFiles/fake_uxcmio_init_fails.dir/fake_uxcmio.cpp.o.d"
  "fake_uxcmio/init_fails/UxCmIO.pdb"
  "fake_uxcmio/init_fails/UxCmIO.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fake_uxcmio_init_fails.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
