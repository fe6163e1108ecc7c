; The run-loop benchmark's program: a loop of one-byte-map instructions
; over the accumulator, the registers, direct, I/O and absolute memory and
; a pointer register, with compares and conditional branches, that never
; ends. RW0 stays a pointer into bank 0's free RAM.
        .PROGRAM run_loop
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, next
start:  MOVW    A,#0
        MOVW    RW0,#0x1200
        MOVW    RW1,#0
next:   MOV     R1,#5
        MOVW    A,RW1
        ADDW    A,#3
        MOVW    RW1,A
        MOV     A,R1
        ADD     A,#1
        MOV     R1,A
        MOVW    0x1000,A
        MOVW    A,0x1000
        MOV     S:0x20,A
        MOV     A,S:0x20
        MOV     I:0x80,A
        MOVX    A,I:0x80
        SUBW    A,#1
        ANDW    A,#0xFF
        ORW     A,#0x100
        XORW    A,#0x55
        CMPW    A,#0x1234
        BZ      skip
        NOTW    A
skip:   MOVW    A,@RW0+4
        MOVW    @RW0+6,A
        CBNE    A,#7,again
again:  CWBNE   A,#0xFFFF,next
        BRA     start
        .END start
