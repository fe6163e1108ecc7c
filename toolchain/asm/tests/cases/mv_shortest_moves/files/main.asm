// MV and MVW take the shortest move of a known value; a value the linker
// completes takes the byte move (MV) or the word move (MVW).
 .IMPORT EXT
 .SECTION D, DATA
V: .RES.B 1
 .SECTION C, CODE
 MV A, #15
 MV A, #16
 MV A, #-1
 MVW A, #-1
 MVW A, #200
 MVW A, #0xFF80
 MVW A, #300
 MVW A, #-300
 MV A, #EXT
 MVW A, #EXT
 MV A, #V
 MVW A, #V+2
 .END
