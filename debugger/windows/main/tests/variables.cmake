# Tests of the watch and local windows.
