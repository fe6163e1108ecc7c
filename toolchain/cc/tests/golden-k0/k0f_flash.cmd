chip KQ51254
args -zbe=513FLASH
# The 16-bit signed division and remainder call DIVW and MODW: under
# FLASH their bodies are written in the CODE section (small model, near
# procedure) in place of their .GLOBAL lines, each once, DIVW with the
# labels L_50001-L_50003 and MODW with L_50004-L_50006 (three each from
# the code label counter, which starts at 50000). The float addition's
# FADD stays external: .GLOBAL FADD.
# main calls the functions and returns 0 when their results are right (cc_golden_k0_run runs it; cc_flash_e2e the same kind of program under FLASH).
# main: its compare of _a with -3 before the branch is CWBNE A, #-3 (t_opt_CBNE); the float compare calls FCMP, which stays external.
