chip KQ51254
# f: x = x + 1 goes through the MOVN A, #1 form and t_opt_INCW_DECW to
# INCW _x alone between LINK and UNLINK (bit 59 of the vector keeps
# t_opt_INCW_DECW2 off, bit 103 t_opt_DelMoveforNoUseReg).
# g: CMPW A, #300 before the BNE that the branch pass shortened becomes
# CWBNE A, #300, L_5 (t_opt_CBNE); the compare goes.
# pick: every BNE16, BLE16 and BRA16 lies within reach and takes the short
# form; the compare with 7 is the MOVN ; CMPW A form, not an immediate
# compare, so no CWBNE there, and BLE is no BNE.
# main calls the functions and returns 0 when their results are right (cc_golden_k0_run runs it; cc_flash_e2e the same kind of program under FLASH).
