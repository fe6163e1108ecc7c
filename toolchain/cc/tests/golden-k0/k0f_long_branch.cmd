chip KQ51254
# Branch reach by the instruction lengths: in main the loop test's BGE16
# L_6 has 134 bytes to its target (MOVW A, @RW3+-2 2, PUSHW A 1,
# CALL _spread 3, POPW AH 1, MOVW A, _n 3, BNE 2, eight INCW _x 4 each,
# twelve MOVW A, _x 3 + ADDW _y, A 4, INCW @RW3+-2 3, BRA16 3) and stays
# long; the loop's BRA16 L_4 lies 143 bytes behind its target and stays
# long; the BNE over the if body (116 bytes) and the branches after the
# loop are short. x = x + 1 is INCW _x (t_opt_INCW_DECW), x = x + y
# MOVW A, _y ; ADDW _x, A (t_opt_SameNodeOP). main returns 0.
