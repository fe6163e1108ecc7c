# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for qasm_page_supply_tests.
