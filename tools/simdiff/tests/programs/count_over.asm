; FILSWI DTB of two words from AH = 0x0180 with RP = 0 writes its first
; word over RW0, its count: the fast cores keep counting from 2 and fill
; two words, the interpretive simulator counts on from the word it wrote
; (4) and fills four.
        .PROGRAM count_over
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    RW0,#2
        MOVW    A,#0180H
        MOVW    A,#0004H
        FILSWI  DTB
done:   BRA     done
