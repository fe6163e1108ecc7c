// As in mode 0, but mode 1 forces on the highest distance (129): both long.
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
