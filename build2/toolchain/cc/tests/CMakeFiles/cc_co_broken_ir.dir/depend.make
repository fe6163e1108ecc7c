# Empty dependencies file for cc_co_broken_ir.
# This may be replaced when dependencies are built.
