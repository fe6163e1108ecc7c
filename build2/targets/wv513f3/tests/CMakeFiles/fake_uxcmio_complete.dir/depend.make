# Empty dependencies file for fake_uxcmio_complete.
# This may be replaced when dependencies are built.
