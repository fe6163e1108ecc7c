chip KQ51254
# Assignments that read and write one operand: t_opt_SameNodeOP (x = x + y
# becomes MOVW A,_y ; ADDW _x,A; with the byte moves of sc the constant
# load is masked, MOV A,#20, and the operation is ADD), t_opt_SameNodeOP2
# (x = y & x), t_opt_0SUBWtoNEGW then t_opt_SameNode1OP (NEGW _x),
# t_opt_SameNode1OP (NOTW _x). In sum the local t goes through memory;
# t_opt_SetAMOV reloads it at its use and t_opt_DelPseudoOP makes the
# multiply take it as source after MOVN A,#3.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
