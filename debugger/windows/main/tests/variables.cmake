# Tests of the watch and local windows and of the variable trees they
# stand on.
m513_gtest(debug_trees_model_tests
  tree_selection_test.cpp
  var_tree_test.cpp)
target_link_libraries(debug_trees_model_tests PRIVATE m513_debug_windows)
