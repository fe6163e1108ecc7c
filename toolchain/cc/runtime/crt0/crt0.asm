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
; first; SIZEOF gives the size of the merged section.

        .PROGRAM crt0

; The direct page: the linker places DIRDATA and DIRINIT in this page
; of bank 0 (ccrun's layout).
DIR_PAGE        .EQU    H'05
STACK_BYTES     .EQU    H'2000

        .SECTION DIRDATA, DIR, ALIGN=2
        .SECTION DIRINIT, DIR, ALIGN=2
        .SECTION DIRCONST, DIRCONST, ALIGN=2
        .SECTION DCONST, CONST, ALIGN=2
        .SECTION CONST, CONST, ALIGN=2
        .SECTION INIT, DATA, ALIGN=2
        .SECTION CINIT, DATA, ALIGN=2
        .SECTION DTRANS, CONST, ALIGN=2
        .SECTION DCLEAR, CONST, ALIGN=2

; The console and the end of the run, read by the run harness.
        .SECTION DATA, DATA, ALIGN=2
        .GLOBAL ___console_buf, ___console_len, ___aborted, ___exit_status
___console_buf:
        .RES.B  4096
___console_len:
        .RES.H  1
___exit_status:
        .RES.H  1
___aborted:
        .RES.B  1
        .ALIGN  2
        .GLOBAL ___trap_address
___trap_address:
        .RES.L  1

        .SECTION STACK, STACK, ALIGN=2
        .RES.B  STACK_BYTES
___stack_top:

        .SECTION RESET_VECTOR, CONST, LOCATE=H'FFFFDC
        .DATA.L __start

; Vector 10, the undefined-instruction trap.
        .SECTION TRAP_VECTOR, CONST, LOCATE=H'FFFFD4
        .DATA.L ___undefined_trap

        .SECTION CODE, CODE, ALIGN=1
        .GLOBAL __start
        .GLOBAL ___start_main
__start:
        AND     CCR, #H'BF          ; no interrupts
        MOV     ILM, #7
        MOV     RP, #0
        MOV     A, #0
        MOV     SSB, A
        MOV     USB, A
        MOV     DTB, A
        MOV     ADB, A
        MOV     A, #DIR_PAGE
        MOV     DPR, A
        MOVW    A, #___stack_top
        MOVW    SP, A

; Near images: DCONST to INIT, DIRCONST to DIRINIT, CONST to CINIT
; (CINIT is empty unless constants are kept in RAM).
        MOVW    A, #SIZEOF INIT
        MOVW    RW0, A
        MOVW    A, #INIT
        MOVW    A, #DCONST
        MOVSI   DTB, DTB
        MOVW    A, #SIZEOF DIRINIT
        MOVW    RW0, A
        MOVW    A, #DIRINIT
        MOVW    A, #DIRCONST
        MOVSI   DTB, DTB
        MOVW    A, #SIZEOF CINIT
        MOVW    RW0, A
        MOVW    A, #CINIT
        MOVW    A, #CONST
        MOVSI   DTB, DTB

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
; RW1 walks the table (an @RW1 operand reads through DTB, which stays 0
; until the entry is read; @RW2 would read through ADB), RW2 counts the
; bytes of the table left.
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
        MOV     A, #0
        MOV     DTB, A
        MOVW    A, RW1
        ADDW    A, #10
        MOVW    RW1, A
        MOVW    A, RW2
        SUBW    A, #10
        MOVW    RW2, A
        BRA     copy_next
copied:

; Far areas to clear: start (4 bytes), length (2).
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
        MOV     ADB, A
        JMPP    ___start_main

; An undefined instruction: its address (the return address of the trap's
; frame on the system stack: PS, then the offset, then DTB and the bank)
; goes to ___trap_address, and the program stays at ___trap_halt, where
; the run harness stops it.
        .GLOBAL ___undefined_trap, ___trap_halt
___undefined_trap:
        MOV     A, #0
        MOV     DTB, A
        MOVW    A, SP
        MOVW    RW3, A
        MOVW    A, @RW3+2
        MOVW    ___trap_address, A
        MOV     A, @RW3+4
        MOV     ___trap_address+2, A
___trap_halt:
        BRA     ___trap_halt

        .END
