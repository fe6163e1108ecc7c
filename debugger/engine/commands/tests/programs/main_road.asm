; The assembly program the command tests run on: a loop that reads and
; rewrites the first byte of a table (the data-break target), the table of
; 0x41-0x50 at 000200 and sixteen bytes at the top of the address space.
        .PROGRAM main_road
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start, loop, tab, top
start:  MOVW    A,#0            ; FF8000
loop:   MOV     A,tab           ; FF8003
        MOV     tab,A
        INCW    A
        BRA     loop
        .SECTION TAB, CONST, LOCATE=0x000200
tab:    .DATA.B 0x41,0x42,0x43,0x44,0x45,0x46,0x47,0x48
        .DATA.B 0x49,0x4A,0x4B,0x4C,0x4D,0x4E,0x4F,0x50
        .SECTION TOP, CONST, LOCATE=0xFFFFF0
top:    .DATA.B 0xF0,0xF1,0xF2,0xF3,0xF4,0xF5,0xF6,0xF7
        .DATA.B 0xF8,0xF9,0xFA,0xFB,0xFC,0xFD,0xFE,0xFF
        .END start
