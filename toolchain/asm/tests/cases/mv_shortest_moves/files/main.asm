// MV and MVW take the shortest move of a known value; a value the linker
// completes takes the byte move (MV) or the word move (MVW).
 .IMPORT EXT
 .SECTION D, DATA
V: .RES.B 1
 .SECTION C, CODE
 MV A, #15                  ; => DF
 MV A, #16                  ; => 42 10
 MV A, #-1                  ; => 42 FF
 MVW A, #-1                 ; => 43 FF
 MVW A, #200                ; => 42 C8
 MVW A, #0xFF80             ; => 43 80
 MVW A, #300                ; => 4A 2C 01
 MVW A, #-300               ; => 4A D4 FE
 MV A, #EXT                 ; => 42 R
                            ;   R: byte, EXT
 MVW A, #EXT                ; => 4A R R
                            ;   R: word, EXT
 MV A, #V                   ; => 42 R
                            ;   R: byte, SEC(D)+0
 MVW A, #V+2                ; => 4A R R
                            ;   R: word, SEC(D)+0+2
 .END
