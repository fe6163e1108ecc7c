; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// As in mode 0, but mode 1 forces on the highest distance (129): both long.
 .SECTION C, CODE, LOCATE=0x1000
T2:
 .SKIP 4
AA:
 BRA16 T1                   ; => 62 87 10
 .SKIP 120
BB:
 BRA16 T2                   ; => 62 00 10
 .SKIP 5
T1:
 .END
