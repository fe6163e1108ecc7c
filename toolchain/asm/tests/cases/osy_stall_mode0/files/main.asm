// Two BRA16 that jump over each other: each reaches only when the other
// is short. The stall rule forces the forward one: on its lowest distance
// (127) in mode 0, so both become short.
 .SECTION C, CODE, LOCATE=0x1000
T2:
 .SKIP 4
AA:
 BRA16 T1
 .SKIP 120
BB:
 BRA16 T2
 .SKIP 5
T1:
 .END
