// A structure of a byte field, two reserved bytes and a word field.
S .STRUCT
F1: .DATA.B 1
F2: .RES.B 2
F3: .DATA.W 5
 NOP
X .STRUCT
S .ENDS
 .SECTION C, CODE
 s <7>
 S <1, 2, 3>
 S <1, , 3, 4>
 S <7
 S 7>
 S.B <7>
// Structure names and .ENDS.
C .STRUCT
T .STRUCT
U .ENDS
 .ENDS
 .SECTION D, DATA
 .ENDS junk
 .END
