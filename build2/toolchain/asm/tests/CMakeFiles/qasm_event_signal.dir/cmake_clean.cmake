file(REMOVE_RECURSE
  "../../../tests/qasm_event_signal"
  "../../../tests/qasm_event_signal.pdb"
  "CMakeFiles/qasm_event_signal.dir/event_signal.cpp.o"
  "CMakeFiles/qasm_event_signal.dir/event_signal.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qasm_event_signal.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
