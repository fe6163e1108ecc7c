; A write of 1 to the software reset register 0x40C resets the CPU after
; that instruction; the run goes on at the reset address 0x0FFC00.
; MOV A,#imm8, MOV addr16,A and MOVN take 1 cycle each.
        .PROGRAM soft_reset
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start
start:  MOV     A,#1            ; FF0000
        MOV     0x040C,A        ; FF0002
        BRA     start           ; FF0005, never reached
        .SECTION BOOT, CODE, LOCATE=0x0FFC00
        .EXPORT boot, halt
boot:   MOVN    A,#5            ; 0FFC00
halt:   BRA     halt            ; 0FFC01
        .END start
