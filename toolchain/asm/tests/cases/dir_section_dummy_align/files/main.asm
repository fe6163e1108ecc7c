// DUMMY written with ALIGN cancels the ALIGN; ALIGN alone on a dummy
// section opened again differs from its placement.
 .SECTION D1, DUMMY, ALIGN=4
 .SECTION D1, ALIGN=4
 .SECTION D1, DUMMY, ALIGN=8
 .SECTION D1, LOCATE=0
 .END
