# Empty dependencies file for m513_msg.
# This may be replaced when dependencies are built.
