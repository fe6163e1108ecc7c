; int setjmp(jmp_buf env), void longjmp(jmp_buf env, int value).
;
; Every function of the compiler saves the word registers it uses, so
; all of RW0-RW7 are kept in the buffer as they were at the call of
; setjmp, RW3 being the caller's frame. The buffer (12 words):
;   +0 .. +14   RW0 .. RW7
;   +16         SP after setjmp's return (the caller's SP)
;   +18         return address: offset
;   +20         return address: bank (far code only)
;   +22         ADB (far data only)
; longjmp puts the return address (and the value to answer) on the
; caller's stack, restores the registers and returns there.
;
; Arguments lie above the return address (2 bytes near, 4 far) and the
; frame register LINK saved: env at +4 or +6 from RW3. A near env is
; reached through RW1 (data bank DTB); a far one through RW2 with its
; bank in ADB, which setjmp gives back as it found it and longjmp sets
; to what it was at setjmp.

        .PROGRAM setjmp

#IF __FAR_CODE
#DEFINE ARGS 6
        .SECTION CODE_setjmp, CODE, ALIGN=1
#ELSE
#DEFINE ARGS 4
        .SECTION CODE, CODE, ALIGN=1
#ENDIF

        .GLOBAL _setjmp, _longjmp

_setjmp:
        LINK    #0
#IF __FAR_DATA
        PUSHW   (RW2)
        MOV     A, ADB
        PUSHW   A
        MOV     A, @RW3+ARGS+2
        MOV     ADB, A
        MOVW    A, @RW3+ARGS
        MOVW    RW2, A
        MOVW    A, RW0
        MOVW    @RW2+0, A
        MOVW    A, RW1
        MOVW    @RW2+2, A
        MOVW    A, @RW3+-2
        MOVW    @RW2+4, A
        MOVW    A, @RW3+0
        MOVW    @RW2+6, A
        MOVW    A, RW4
        MOVW    @RW2+8, A
        MOVW    A, RW5
        MOVW    @RW2+10, A
        MOVW    A, RW6
        MOVW    @RW2+12, A
        MOVW    A, RW7
        MOVW    @RW2+14, A
        MOVW    A, RW3
        ADDW    A, #ARGS
        MOVW    @RW2+16, A
        MOVW    A, @RW3+2
        MOVW    @RW2+18, A
#IF __FAR_CODE
        MOVW    A, @RW3+4
        MOVW    @RW2+20, A
#ENDIF
        MOVW    A, @RW3+-4
        MOVW    @RW2+22, A
        POPW    A
        MOV     ADB, A
        POPW    (RW2)
#ELSE
        PUSHW   (RW1)
        MOVW    A, @RW3+ARGS
        MOVW    RW1, A
        MOVW    A, RW0
        MOVW    @RW1+0, A
        MOVW    A, @RW3+-2
        MOVW    @RW1+2, A
        MOVW    A, RW2
        MOVW    @RW1+4, A
        MOVW    A, @RW3+0
        MOVW    @RW1+6, A
        MOVW    A, RW4
        MOVW    @RW1+8, A
        MOVW    A, RW5
        MOVW    @RW1+10, A
        MOVW    A, RW6
        MOVW    @RW1+12, A
        MOVW    A, RW7
        MOVW    @RW1+14, A
        MOVW    A, RW3
        ADDW    A, #ARGS
        MOVW    @RW1+16, A
        MOVW    A, @RW3+2
        MOVW    @RW1+18, A
#IF __FAR_CODE
        MOVW    A, @RW3+4
        MOVW    @RW1+20, A
#ENDIF
        POPW    (RW1)
#ENDIF
        UNLINK
        MOVW    A, #0
#IF __FAR_CODE
        RETP
#ELSE
        RET
#ENDIF

_longjmp:
        LINK    #0
#IF __FAR_DATA
        MOV     A, @RW3+ARGS+2
        MOV     ADB, A
        MOVW    A, @RW3+ARGS
        MOVW    RW2, A
        MOVW    A, @RW3+ARGS+4
#ELSE
        MOVW    A, @RW3+ARGS
        MOVW    RW1, A
        MOVW    A, @RW3+ARGS+2
#ENDIF
        MOVW    RW0, A
        CMPW    A, #0
        BNE     has_value
        MOVW    A, #1
        MOVW    RW0, A
has_value:
#IF __FAR_DATA
        MOVW    A, @RW2+16
        MOVW    SP, A
#IF __FAR_CODE
        MOVW    A, @RW2+20
        PUSHW   A
#ENDIF
        MOVW    A, @RW2+18
        PUSHW   A
        MOVW    A, RW0
        PUSHW   A
        MOVW    A, @RW2+4
        PUSHW   A
        MOVW    A, @RW2+0
        MOVW    RW0, A
        MOVW    A, @RW2+2
        MOVW    RW1, A
        MOVW    A, @RW2+6
        MOVW    RW3, A
        MOVW    A, @RW2+8
        MOVW    RW4, A
        MOVW    A, @RW2+10
        MOVW    RW5, A
        MOVW    A, @RW2+12
        MOVW    RW6, A
        MOVW    A, @RW2+14
        MOVW    RW7, A
        MOVW    A, @RW2+22
        MOV     ADB, A
        POPW    (RW2)
#ELSE
        MOVW    A, @RW1+16
        MOVW    SP, A
#IF __FAR_CODE
        MOVW    A, @RW1+20
        PUSHW   A
#ENDIF
        MOVW    A, @RW1+18
        PUSHW   A
        MOVW    A, RW0
        PUSHW   A
        MOVW    A, @RW1+0
        MOVW    RW0, A
        MOVW    A, @RW1+4
        MOVW    RW2, A
        MOVW    A, @RW1+6
        MOVW    RW3, A
        MOVW    A, @RW1+8
        MOVW    RW4, A
        MOVW    A, @RW1+10
        MOVW    RW5, A
        MOVW    A, @RW1+12
        MOVW    RW6, A
        MOVW    A, @RW1+14
        MOVW    RW7, A
        MOVW    A, @RW1+2
        MOVW    RW1, A
#ENDIF
        POPW    A
#IF __FAR_CODE
        RETP
#ELSE
        RET
#ENDIF
        .END
