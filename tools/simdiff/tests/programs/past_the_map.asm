; With the code mapped at 0xFF0000-0xFF0001 alone, the JMP addr16 (0x62)
; at 0xFF0001 has its address outside: the fast cores stop on it, the
; interpretive simulator fetches the two bytes all the same (zeros) and
; jumps to 0xFF0000.
        .PROGRAM past_the_map
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start
start:  NOP
        .DATA.B 62H
