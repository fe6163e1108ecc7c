; The boot ROM of the KQ58300 as its simulator holds it: the top 8 KB of
; bank 0F (0FE000H-0FFFFFH), which the debugger maps as read and code
; memory and fills from this image at the start of every session and
; after a map clear. The chip enters it from reset; it hands over to the
; user's program through the reset vector at 0FFFFDCH (offset and bank,
; then the mode byte), where the debugger's boot-ROM run stops.
        .PROGRAM KQ58300_S
        .SECTION BOOT, CODE, LOCATE=0FE000H
boot:   MOVL    A, #0FFFFDCH
        MOVL    RL0, A
; RL1 is RW3:RW2: the bank word high, the offset low.
        MOVW    A, @RL0+2
        MOVW    RW3, A
        MOVW    A, @RL0+0
        MOVW    RW2, A
        JMPP    @RL1
        .END
