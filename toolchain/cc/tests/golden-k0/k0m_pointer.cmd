chip KQ51254
# Addresses. get: t_opt_DelPseudoOP makes the index sum ADDW A,#_a and
# t_opt_ChangeAtA2 loads through A (MOVW A,@A). put: the address stays
# in RW0 for the store. deref: t_opt_ChangeAtA (MOVW A,_p ; MOVW A,@A).
# store: t_opt_ChangeALAH stores the value left in AH through AL
# (MOVW A,_p ; MOVW @AL,AH). bump: t_opt_INCW_DECW on the member, INCW
# _st+2.
# main calls the functions and checks what they did: ccrun runs it to exit 0.
