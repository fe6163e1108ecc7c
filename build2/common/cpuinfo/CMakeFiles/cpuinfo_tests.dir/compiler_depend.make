# Empty compiler generated dependencies file for cpuinfo_tests.
# This may be replaced when dependencies are built.
