# Empty dependencies file for m513_cpuinfo.
# This may be replaced when dependencies are built.
