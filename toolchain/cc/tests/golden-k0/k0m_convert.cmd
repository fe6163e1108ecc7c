chip KQ51254
# Conversions and library calls. narrow: the store of the low byte after
# MOVW A,_i. widen and uwiden: the pseudo moves of the 32-bit value go
# (t_opt_DelPseudoMOV), ZEXTW stays. mask: t_opt_ChangeEXT makes
# MOVW A,_i ; ZEXT a byte load MOV A,_i. mul: t_opt_MovePseudo loads the
# first operand straight before the call of MULL, the second in RL2.
# div: t_opt_DelPseudoReg and t_opt_MovePseudo load both operands of
# DIVW and MODW from the frame; t_opt_DelPseudoOP adds the saved quotient
# (RW0, saved by the frame) to the remainder. main: the final stage's
# t_opt_CMPLconst compares a constant loaded in A (MOVW A,#129 ; ZEXTW)
# with the long variable.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
