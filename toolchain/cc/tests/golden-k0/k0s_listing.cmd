chip KQ51254
args -zbe=stack=k0s_listing.stk
# The stack listing: the head lines, per function "#" and the stack count
# (frame + 2 for RW3 + 2 per saved register + 12 for an interrupt + the
# temporary push depth) with its class and label, "\tA" after one with an
# asm statement; the callees once each in byte order (DIVW before _g
# before _helper, _g called three times), S for the static helper, the
# call through a pointer as "*" "$pointer_call".
