file(REMOVE_RECURSE
  "../../generated/targets/iface/callers.cpp"
  "CMakeFiles/m513_wvdi_callers.dir/__/__/generated/targets/iface/callers.cpp.o"
  "CMakeFiles/m513_wvdi_callers.dir/__/__/generated/targets/iface/callers.cpp.o.d"
  "libm513_wvdi_callers.a"
  "libm513_wvdi_callers.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_wvdi_callers.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
