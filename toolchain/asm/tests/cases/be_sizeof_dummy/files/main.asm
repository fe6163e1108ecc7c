// SIZEOF of a dummy section or a structure is this module's own number;
// a written section's size is left to the linker.
 .SECTION DM, DUMMY
 .DATA.B 1, 2, 3
REC .STRUCT
F1 .DATA.W 0
F2 .DATA.L 0
REC .ENDS
 .SECTION D1, DATA
 .DATA.B SIZEOF DM, SIZEOF REC, SIZEOF D1 ; => 03 06 R
                                          ;   R: byte, SIZEOF(D1)
 .END
