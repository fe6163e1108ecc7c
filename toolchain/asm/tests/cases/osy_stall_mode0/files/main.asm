; ARGS: # -cpu KQ51339 -@bra_opt_mode 0 -l -lsline ON main.asm
; EXIT: 0
// Two BRA16 that jump over each other: each reaches only when the other
// is short. The stall rule forces the forward one: on its lowest distance
// (127) in mode 0, so both become short.
 .SECTION C, CODE, LOCATE=0x1000
T2:
 .SKIP 4
AA:
 BRA16 T1                   ; => 60 7F
 .SKIP 120
BB:
 BRA16 T2                   ; => 60 80
 .SKIP 5
T1:
 .END
