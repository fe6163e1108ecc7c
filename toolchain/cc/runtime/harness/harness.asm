; The run harness's part of a program: what ccrun links in its own
; layout, after the start-up code and before the program, and reads after
; the run. ccrun assembles it for every run, for the run's chip and
; memory model, with
;   __FAR_CODE      1 in the models M and L (far calls), else 0
;   CONSOLE_BYTES   the size of the console buffer
;   STACK_BYTES     the size of the stack
; It defines what the library leaves to it: putchar, which keeps the
; console's bytes; abort, which marks the run as aborted; _exit, which
; keeps the status and stops at ___exit_halt; and the stack (___stack, so
; that the library's default stack is not linked). It also fills vector
; 10, the undefined-instruction trap, whose handler keeps the
; instruction's address and stops at ___trap_halt. The harness sets code
; breaks at the two halts and reads the names below from the absolute
; module's public symbols.

        .PROGRAM harness

; The call kind of the model: a C function's return, a call of one, and
; its first stack argument after LINK #0.
#IF __FAR_CODE
#define RETURN  RETP
#define CALL_C  CALLP
#define ARG1    @RW3+6
#ELSE
#define RETURN  RET
#define CALL_C  CALL
#define ARG1    @RW3+4
#ENDIF

        .SECTION DATA, DATA, ALIGN=2
        .GLOBAL ___console_buf, ___console_len, ___aborted, ___exit_status
___console_buf:
        .RES.B  CONSOLE_BYTES
        .ALIGN  2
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
        .GLOBAL ___stack
___stack:
        .RES.B  STACK_BYTES

; Vector 10, the undefined-instruction trap.
        .SECTION TRAP_VECTOR, CONST, LOCATE=H'FFFFD4
        .DATA.L ___undefined_trap

#IF __FAR_CODE
        .SECTION CODE_harness, CODE, ALIGN=1
#ELSE
        .SECTION CODE, CODE, ALIGN=1
#ENDIF

; int putchar(int c): the byte goes into the console buffer while there
; is room in it, and every byte counts in ___console_len (up to 65535),
; so that the harness can tell how many were lost.
        .GLOBAL _putchar
_putchar:
        LINK    #2
        PUSHW   (RW0)
        MOVW    A, ___console_len
        MOVW    @RW3+-2, A
        MOVW    A, @RW3+-2
        CMPW    A, #CONSOLE_BYTES
        BNC     putchar_counted
        MOVW    A, #___console_buf
        ADDW    A, @RW3+-2
        MOVW    RW0, A
        MOVW    A, ARG1
        MOV     @RW0, A
putchar_counted:
        MOVW    A, @RW3+-2
        CMPW    A, #65535
        BEQ     putchar_full
        MOVW    A, @RW3+-2
        MOVN    A, #1
        ADDW    A
        MOVW    ___console_len, A
putchar_full:
        MOV     A, ARG1
        POPW    (RW0)
        UNLINK
        RETURN

; void abort(void): marked, then _exit(134).
        .GLOBAL _abort
_abort:
        LINK    #0
        MOVN    A, #1
        MOV     ___aborted, A
        MOV     A, #134
        PUSHW   A
        CALL_C  __exit
        POPW    AH
        UNLINK
        RETURN

; void _exit(int status): the status (the stack argument) is kept in
; ___exit_status, and the program stays at ___exit_halt, where the
; harness stops it.
        .GLOBAL __exit, ___exit_halt
__exit:
        LINK    #0
        MOVW    A, ARG1
        MOVW    ___exit_status, A
        AND     CCR, #H'BF
___exit_halt:
        BRA     ___exit_halt

; An undefined instruction: its address (the return address of the trap's
; frame on the system stack: PS, then the offset, then DTB and the bank)
; goes to ___trap_address, and the program stays at ___trap_halt.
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
