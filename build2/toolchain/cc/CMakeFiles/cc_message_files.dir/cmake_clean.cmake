file(REMOVE_RECURSE
  "../../lib/513/qcc513_a.msg"
  "../../lib/513/qcc513_e.msg"
  "../../lib/513/qcc513_s.msg"
  "CMakeFiles/cc_message_files"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/cc_message_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
