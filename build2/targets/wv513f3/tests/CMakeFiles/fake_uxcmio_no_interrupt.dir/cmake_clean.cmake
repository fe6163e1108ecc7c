file(REMOVE_RECURSE
  "CMakeFiles/fake_uxcmio_no_interrupt.dir/fake_uxcmio.cpp.o"
  "CMakeFiles/fake_uxcmio_no_interrupt.dir/fake_uxcmio.cpp.o.d"
  "fake_uxcmio/no_interrupt/UxCmIO.pdb"
  "fake_uxcmio/no_interrupt/UxCmIO.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fake_uxcmio_no_interrupt.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
