file(REMOVE_RECURSE
  "513/513.csv"
  "CMakeFiles/data_513_csv"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/data_513_csv.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
