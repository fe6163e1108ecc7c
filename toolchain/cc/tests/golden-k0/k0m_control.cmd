chip KQ51254
# A switch, bit fields, a structure copy and an interrupt function.
# classify: the switch's compares of the parameter load it straight
# (t_opt_SetAMOV), the results through A go without their pseudo
# registers (t_opt_DelPseudoMOV). setbits: the field shifts count in R0
# (the vector's 513bitopt=no) and the masks work on A alone; the final
# stage's t_opt_ANDWtoAND makes the byte mask AND A,#241. copy: the
# two addresses of the copy routine are loaded into A straight. tick:
# t_opt_INCW_DECW makes INCW _hits, so the interrupt frame saves no
# register. main: the byte compare of name[4] is t_opt_CharCMP's CMP.
# The series-0 simulator lacks some shift forms, so the chip is KQ51254.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
