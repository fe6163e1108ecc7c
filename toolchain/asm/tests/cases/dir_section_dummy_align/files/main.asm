; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// DUMMY written with ALIGN cancels the ALIGN; ALIGN alone on a dummy
// section opened again differs from its placement.
 .SECTION D1, DUMMY, ALIGN=4
 .SECTION D1, ALIGN=4       ; ERROR 540: Attribute differs from the section's earlier definition : locate/align attribute ; ERROR 540: Attribute differs from the section's earlier definition : locate/align value
 .SECTION D1, DUMMY, ALIGN=8
 .SECTION D1, LOCATE=0
 .END
