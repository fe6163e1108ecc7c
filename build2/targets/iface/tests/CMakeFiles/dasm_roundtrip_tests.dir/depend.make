# Empty dependencies file for dasm_roundtrip_tests.
# This may be replaced when dependencies are built.
