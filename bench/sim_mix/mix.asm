; The simulator benchmark's program: code shaped after what the compiler
; makes, run by every simulator target. A round calls a function that
; sums a table through @RW0+ in a LINK frame with its local at @RW3-2,
; adds the sum into a global, copies an eight-byte record with MOVSI,
; reads the copy's fields through @RW2+disp8, takes a branch on them
; and the rounds left (one way in 792 rounds of 1000, the other in 208), clamps it in a second function and counts the rounds in
; memory. DWBNZ closes the loop; done is reached after ROUNDS rounds,
; and the program then starts again, so that a benchmark can run it for
; as long as it likes.
;
; It keeps to the instructions all four targets share: no signed
; multiply or divide, no compare-and-branch through @RWi+.
;
; At done, of every start: total (0x1000) the sum of 1000 rounds of 360
; kept to 16 bits (0x7E40), rounds (0x1002) 1000 (0x03E8), clamped
; (0x1004) 0x00D0 (the last round's), low (0x1006) 208 (0x00D0), the
; copy at 0x1200 the record, and A 0x7E40.
ROUNDS  .EQU    1000
        .PROGRAM mix
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, round, done
start:  MOVW    RW5,#ROUNDS
        MOVN    A,#0
        MOVW    total,A
        MOVW    rounds,A
        MOVW    low,A
round:  MOVW    RW0,#table
        MOVW    RW1,#8
        CALL    sum
        ADDW    A,total
        MOVW    total,A
; The record copied as a structure assignment is.
        MOVW    RW0,#8
        MOVW    A,#copy
        MOVW    A,#record
        MOVSI   DTB,DTB
; Its fields read back through the frame-like pointer.
        MOVW    RW2,#copy
        MOVW    A,@RW2+0
        ADDW    A,@RW2+2
        SUBW    A,@RW2+4
        XORW    A,@RW2+6
        ANDW    A,#0x7FFF
        ADDW    A,RW5
        CMPW    A,#0x1300
        BHI     big
        MOVW    A,low
        ADDW    A,#1
        MOVW    low,A
        BRA     clamp_it
big:    MOV     R0,A
        MOV     A,R0
        ORW     A,#0x4000
clamp_it:
        CALL    clamp
        MOVW    clamped,A
        MOVW    A,rounds
        ADDW    A,#1
        MOVW    rounds,A
        DWBNZ   RW5,round
        MOVW    A,total
done:   BRA     start

; int sum(int *p in RW0, int n in RW1), n at least 1.
sum:    LINK    #2
        MOVN    A,#0
        MOVW    @RW3-2,A
sum_next:
        MOVW    A,@RW3-2
        ADDW    A,@RW0+
        MOVW    @RW3-2,A
        DWBNZ   RW1,sum_next
        MOVW    A,@RW3-2
        UNLINK
        RET

; int clamp(int v in A): v kept at most 0x4000.
clamp:  CMPW    A,#0x4000
        BLS     clamp_end
        MOVW    A,#0x4000
clamp_end:
        RET

        .SECTION DATA, DATA, LOCATE=0x1000
total:  .DATA.W 0
rounds: .DATA.W 0
clamped: .DATA.W 0
low:    .DATA.W 0
        .SECTION TABLE, DATA, LOCATE=0x1100
table:  .DATA.W 10, 20, 30, 40, 50, 60, 70, 80
record: .DATA.W 0x1234, 0x0101, 0x0202, 0x0303
        .SECTION COPY, DATA, LOCATE=0x1200
copy:   .DATA.W 0, 0, 0, 0
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
