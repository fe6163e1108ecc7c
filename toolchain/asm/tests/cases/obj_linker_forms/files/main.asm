// Values the linker completes, written so that its evaluation rules give
// the assembler's value: a complement in a sum (BITADR clears the bit
// position the linker's complement sets), a constant minus an import (a
// subtraction, not a negation, which the linker would take as signed), a
// right shift of 16 (in two steps, as the linker's shift gives 0 from 16
// on), and $ whose constant stands beside an import. A bit number of an
// import has no form in the object module: error 516, the value 0.
 .IMPORT EXT1
 .SECTION D1, DATA
 .DATA.W ~EXT1+1            ; => R R
                            ;   R: word, BITADR(~EXT1)+1
 .DATA.W 5-EXT1             ; => R R
                            ;   R: word, 5-EXT1
 .DATA.B EXT1>>16           ; => R
                            ;   R: byte, EXT1>>0xF>>1
 .DATA.W $+3-EXT1           ; => R R
                            ;   R: word, SEC(D1)+8-EXT1
 .DATA.W :EXT1              ; => R R ; ERROR 516: Syntax error in expression (:)
                            ;   R: word, 0
 .END
