; Code in bank 1 just after the bank end, inside the fill range of the
; runs that fill across it.
 .SECTION CODE, CODE, LOCATE=0x010004
 .DATA.B 0xA1, 0xA2, 0xA3, 0xA4
 .END
