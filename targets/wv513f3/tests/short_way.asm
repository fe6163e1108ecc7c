; Loops for the run loop's short way against its long way
; (short_way_test.cpp): every instruction runs many times over. Bank 0
; holds the data (0x1000), the code (0x2000-0x2FFF) and data again from
; 0x3000; bank 0x10 the far side of a jump.
        .PROGRAM short_way
        .SECTION CODE, CODE, LOCATE=0x2000
        .EXPORT counting, counted, patching, patched, hopping, hop, falling, common, negative, calling
; A counted up, written to a watched word each pass.
counting:
        MOVW    RW5,#300
        MOVN    A,#0
counted:
        ADDW    A,#1
        MOVW    watched,A
        DWBNZ   RW5,counted
        BRA     counting
; Every third pass writes the pass count into the immediate of an
; instruction of the loop.
patching:
        MOVW    RW5,#300
patched:
        MOVW    RW4,#0
        MOVW    A,RW4
        ADDW    A,RW5
        MOVW    watched,A
        MOVW    A,RW5
        ANDW    A,#3
        BNE     no_patch
        MOVW    A,RW5
        MOVW    patched+1,A
no_patch:
        DWBNZ   RW5,patched
        BRA     patching
; Far jumps into bank 0x10, whose entries are made at its first decode.
hopping:
        MOVW    RW5,#300
hop:    JMPP    far_side
back:   DWBNZ   RW5,hop
        BRA     hopping
; A word of register bank 0 counted up under CMR while the loop's counter
; lives in RP's bank 1, watched each pass.
common:
        MOV     RP,#1
        MOVW    RW5,#300
common_pass:
        CMR
        MOVW    A,RW3
        ADDW    A,#1
        CMR
        MOVW    RW3,A
        MOVW    watched,A
        DWBNZ   RW5,common_pass
        BRA     common
; A counter from the negative side, through 0x8000, so that DWBNZ leaves
; N and V other than the ADDW before it does.
negative:
        MOVW    RW5,#0x8002
negative_pass:
        ADDW    A,#1
        DWBNZ   RW5,negative_pass
        BRA     negative
; A function called each pass, in a LINK frame, that copies a record
; with MOVSI; the stack lies in 0x1800-0x17F0, the copy at 0x1010.
calling:
        MOVW    A,#0x1800
        MOVW    SP,A
        MOVW    RW5,#300
call_pass:
        CALL    framed
        MOVW    watched,A
        DWBNZ   RW5,call_pass
        BRA     calling
framed: LINK    #2
        MOVW    RW0,#8
        MOVW    A,#copy
        MOVW    A,#record
        MOVSI   DTB,DTB
        MOVW    A,RW5
        UNLINK
        RET
; Runs off the end of the code area into data.
        .SECTION TAIL, CODE, LOCATE=0x2FFC
falling:
        NOP
        NOP
        NOP
        NOP
        .SECTION FAR, CODE, LOCATE=0x100000
far_side:
        ADDW    A,#2
        MOVW    watched,A
        JMPP    back
        .SECTION DATA, DATA, LOCATE=0x1000
watched: .DATA.W 0
record: .DATA.W 0x1234, 0x5678, 0x9ABC, 0xDEF0
copy:   .DATA.W 0, 0, 0, 0
        .END counting
