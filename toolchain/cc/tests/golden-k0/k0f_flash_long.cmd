chip KQ51254
args -zbe=513FLASH
# The six 32-bit routines under FLASH, each written once in the order of
# their library numbers, in place of their .GLOBAL lines: MULL with the
# labels L_50001-L_50003, DIVL L_50004-L_50012, MODL L_50013-L_50018,
# MULUL none, DIVUL L_50019-L_50023, MODUL L_50024-L_50026; every range
# is the routine's own.
# main calls the functions and returns 0 when their results are right (cc_golden_k0_run runs it; cc_flash_e2e the same kind of program under FLASH).
