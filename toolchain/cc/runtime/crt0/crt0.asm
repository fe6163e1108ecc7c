; Start-up code of a C program, one object for every memory model.
;
; Reached at the entry point (and through reset vector 8): takes the
; system stack, bank 0 for the data and stack banks, the direct page,
; copies the near initialised data from its images, clears the near
; uninitialised data, walks the compiler's tables of far areas to copy
; (DTRANS) and to clear (DCLEAR), and goes to ___start_main, the
; library's routine of the program's memory model, which calls _main and
; then __exit with its result.
;
; The near sections are named here, empty, so that their names stand for
; the start of the merged sections as long as this object is linked
; first; SIZEOF gives the size of the merged section. Nothing here takes
; room of its own in RAM: the stack is the STACK section as linked, and
; the library's default (its member stack) comes in only when no module
; defines ___stack. The images and the tables are read in the bank they
; are linked in, so that they may lie in a chip's ROM.

        .PROGRAM crt0

        .SECTION DIRDATA, DIR, ALIGN=2
        .SECTION DIRINIT, DIR, ALIGN=2
        .SECTION DIRCONST, DIRCONST, ALIGN=2
        .SECTION DCONST, CONST, ALIGN=2
        .SECTION CONST, CONST, ALIGN=2
        .SECTION DATA, DATA, ALIGN=2
        .SECTION INIT, DATA, ALIGN=2
        .SECTION CINIT, DATA, ALIGN=2
        .SECTION DTRANS, CONST, ALIGN=2
        .SECTION DCLEAR, CONST, ALIGN=2
        .SECTION STACK, STACK, ALIGN=2
        .IMPORT ___stack

        .SECTION RESET_VECTOR, CONST, LOCATE=H'FFFFDC
        .DATA.L __start

        .SECTION CODE, CODE, ALIGN=1
        .GLOBAL __start
        .GLOBAL ___start_main
__start:
        AND     CCR, #H'BF          ; no interrupts
        OR      CCR, #H'20          ; the system stack, also when started without a reset
        MOV     ILM, #7
        MOV     RP, #0
        MOV     A, #0
        MOV     SSB, A
        MOV     USB, A
        MOV     DTB, A
        MOV     ADB, A
; The direct page is the page DIRDATA starts in.
        MOVW    A, #DIRDATA
        SWAP
        MOV     DPR, A
; The stack's top: the end of the STACK section. The load of ___stack
; before it is what makes the linker take the library's default stack
; when no module defines ___stack (an import alone names nothing).
        MOVW    A, #___stack
        MOVW    A, #STACK + SIZEOF STACK
        MOVW    SP, A

; Near images, each from its bank (ADB) into bank 0 (DTB): DCONST to
; INIT, DIRCONST to DIRINIT, CONST to CINIT (CINIT is empty unless
; constants are kept in RAM).
        MOV     A, #BNKSEC DCONST
        MOV     ADB, A
        MOVW    A, #SIZEOF INIT
        MOVW    RW0, A
        MOVW    A, #INIT
        MOVW    A, #DCONST
        MOVSI   DTB, ADB
        MOV     A, #BNKSEC DIRCONST
        MOV     ADB, A
        MOVW    A, #SIZEOF DIRINIT
        MOVW    RW0, A
        MOVW    A, #DIRINIT
        MOVW    A, #DIRCONST
        MOVSI   DTB, ADB
        MOV     A, #BNKSEC CONST
        MOV     ADB, A
        MOVW    A, #SIZEOF CINIT
        MOVW    RW0, A
        MOVW    A, #CINIT
        MOVW    A, #CONST
        MOVSI   DTB, ADB

; Near uninitialised data.
        MOVW    A, #SIZEOF DATA
        MOVW    RW0, A
        MOVW    A, #DATA
        MOVN    A, #0
        FILSI   DTB
        MOVW    A, #SIZEOF DIRDATA
        MOVW    RW0, A
        MOVW    A, #DIRDATA
        MOVN    A, #0
        FILSI   DTB

; Far areas to copy: source (4 bytes), destination (4), length (2).
; RW1 walks the table (an @RW1 operand reads through DTB, which holds the
; table's bank while the entry is read; @RW2 would read through ADB), RW2
; counts the bytes of the table left.
        MOV     A, #BNKSEC DTRANS
        MOV     DTB, A
        MOVW    A, #SIZEOF DTRANS
        MOVW    RW2, A
        MOVW    A, #DTRANS
        MOVW    RW1, A
copy_next:
        MOVW    A, RW2
        CMPW    A, #0
        BEQ     copied
        MOVW    A, @RW1+0
        MOVW    RW5, A
        MOVW    A, @RW1+4
        MOVW    RW4, A
        MOVW    A, @RW1+8
        MOVW    RW0, A
        MOV     A, @RW1+2
        MOV     ADB, A
        MOV     A, @RW1+6
        MOV     DTB, A
        MOVW    A, RW4
        MOVW    A, RW5
        MOVSI   DTB, ADB
        MOV     A, #BNKSEC DTRANS
        MOV     DTB, A
        MOVW    A, RW1
        ADDW    A, #10
        MOVW    RW1, A
        MOVW    A, RW2
        SUBW    A, #10
        MOVW    RW2, A
        BRA     copy_next
copied:

; Far areas to clear: start (4 bytes), length (2), the table read as
; the one above.
        MOV     A, #BNKSEC DCLEAR
        MOV     DTB, A
        MOVW    A, #SIZEOF DCLEAR
        MOVW    RW2, A
        MOVW    A, #DCLEAR
        MOVW    RW1, A
clear_next:
        MOVW    A, RW2
        CMPW    A, #0
        BEQ     cleared
        MOVW    A, @RW1+4
        MOVW    RW0, A
        MOV     A, @RW1+2
        MOV     ADB, A
        MOVW    A, @RW1+0
        MOVN    A, #0
        FILSI   ADB
        MOVW    A, RW1
        ADDW    A, #6
        MOVW    RW1, A
        MOVW    A, RW2
        SUBW    A, #6
        MOVW    RW2, A
        BRA     clear_next
cleared:
        MOV     A, #0
        MOV     DTB, A
        MOV     ADB, A
        JMPP    ___start_main

        .END
