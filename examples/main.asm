; The example's program: from reset it sets the stack, copies its
; initialised data from ROM into RAM, sums the table with the library's
; routine and keeps the sum in RAM.
        .PROGRAM main
        .IMPORT  sum_words
        .IMPORT  _ROM_INIT, _RAM_INIT
        .EXPORT  start

        .SECTION STACK, STACK, ALIGN=2
        .RES.B   64
stack_top:

; Initialised data: linked in RAM, its first values kept in ROM (the
; linker's copy _ROM_INIT) until the program copies them.
        .SECTION INIT, DATA, ALIGN=2
table:  .DATA.W  10, 20, 30, 40
count:  .DATA.W  4

; Data without first values.
        .SECTION VARS, DATA, ALIGN=2
total:  .RES.W   1

        .SECTION CODE, CODE, ALIGN=1
start:
        MOVW    A, #stack_top
        MOVW    SP, A
; The copy reads the ROM bank through the PCB prefix (code and the copy
; share bank FF) and writes the RAM of bank 0.
        MOVW    RW2, #_ROM_INIT
        MOVW    RW3, #_RAM_INIT
        MOVW    RW0, #SIZEOF INIT
copy:   MOV     A, PCB:@RW2+
        MOV     @RW3+, A
        DWBNZ   RW0, copy
; The sum of the table, by the library's routine: RW1 the words, RW0
; their count, the sum in A.
        MOVW    RW1, #table
        MOVW    A, count
        MOVW    RW0, A
        CALLP   sum_words
        MOVW    total, A
done:   BRA     done
        .END
