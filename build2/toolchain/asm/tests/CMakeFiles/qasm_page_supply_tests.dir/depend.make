# Empty dependencies file for qasm_page_supply_tests.
# This may be replaced when dependencies are built.
