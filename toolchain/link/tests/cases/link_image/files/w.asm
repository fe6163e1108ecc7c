; The standby control register written with #0x10 and no instruction
; after it that the chip's standby transition asks for; a fill ends
; just below it.
 .SECTION C, CODE, LOCATE=0xFF0010
 MOV I:0xA0,#0x10
 NOP
 MOV A,#1
 .END
