chip KQ5F782
# Compares. With 0: t_opt_Del0CMP2 drops MOVN A,#0 ; CMPW A after the
# load (class 0: BEQ stays, BGE becomes BP). Bytes: t_opt_CharCMP makes
# CMP A,#200 after MOV (zero-extended: BGE becomes BNC) and CMP A,#-1
# after MOVX (signed branch kept). Long with 0: t_opt_Del0CMPL2 drops
# CMPL A,#0 after MOVL A,_l (BNE stays). Two words: t_opt_SetAMOV loads
# A from the parameter, CMPW takes the other from the frame. The 16FX
# chip adds no NOP: no OR CCR or MOV ILM is written.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
