// Errors in the label and operation fields.
L1:
L1: nop
 , x
L2:, x
SIZEOF nop
 . 5
L3: nop
L3
