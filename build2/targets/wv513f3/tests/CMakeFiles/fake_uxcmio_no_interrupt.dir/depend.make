# Empty dependencies file for fake_uxcmio_no_interrupt.
# This may be replaced when dependencies are built.
