# Empty compiler generated dependencies file for fake_uxcmio_init_fails.
# This may be replaced when dependencies are built.
