// Data values the linker completes: zero bytes and one fixup item per
// value, with one 8-bit range per byte, highest byte first. A label, an
// import, a label plus a constant in a 4-byte field beside an absolute
// value, a 1-byte import plus a constant, $ with its constant folded, a
// section name and a 3-byte label.
 .IMPORT EXT1, EXT2
 .SECTION D1, DATA
LAB: .DATA.W LAB            ; => R R
                            ;   R: word, SEC(D1)+0
 .DATA.W EXT1               ; => R R
                            ;   R: word, EXT1
 .DATA.L LAB+4, 0x12345678  ; => R R R R 78 56 34 12
                            ;   R: 4 bytes, SEC(D1)+0+4
 .DATA.B EXT2+1, 0x7F       ; => R 7F
                            ;   R: byte, EXT2+1
 .DATA.W $+2                ; => R R
                            ;   R: word, SEC(D1)+0x10
 .DATA.W D1                 ; => R R
                            ;   R: word, SECNAME(D1)
 .DATA.E LAB                ; => R R R
                            ;   R: 3 bytes, SEC(D1)+0
 .END
