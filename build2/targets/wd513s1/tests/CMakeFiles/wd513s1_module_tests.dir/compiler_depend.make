# Empty compiler generated dependencies file for wd513s1_module_tests.
# This may be replaced when dependencies are built.
