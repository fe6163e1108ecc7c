chip KQ51254
# Increments and decrements of memory. The generator's read-modify-write
# goes through pseudo registers: t_opt_SetAMOV and t_opt_DelPseudoMOV take
# them out, leaving MOVx A,X ; MOVN A,#1 ; ADDW/SUBW A ; MOVx X,A, which
# t_opt_INCW_DECW makes INCW, DECW or (byte moves) INC. Bit 59 of the
# vector keeps t_opt_INCW_DECW2 off. In cmp the generator reloads x for
# the compare (SetAMOV makes it MOVW A,_x); MOVN A,#5 ; CMPW A stays
# (the byte-compare form of t_opt_CharCMP is for optimised procedures).
# No pseudo register is left, so the frame saves no register.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
