# Empty dependencies file for wv513f3_operand_tests.
# This may be replaced when dependencies are built.
