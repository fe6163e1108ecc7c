; ARGS: # -cpu KQ51339 -cwno main.asm
; EXIT: 1
// A start address outside a code section is still taken, with a warning.
 .SECTION D, DATA, LOCATE=0x100
 .SKIP 2
 .END 0x101                 ; WARNING 558: Start address outside a code section
