; A 3-byte instruction at an even address, a byte read of its third byte,
; a word store, and a data byte after the last instruction. Bank 0 holds
; code and data, so that the read finds the code bytes.
        .PROGRAM cover
        .SECTION CODE, CODE, LOCATE=0x2000
        .EXPORT start, reader, done, byte
start:  MOVW    A,#0x1234       ; 2000
reader: MOV     A,0x2002        ; 2003
        MOVW    0x2010,A        ; 2006
done:   BRA     done            ; 2009
byte:   .DATA.B 0x55            ; 200B
        .END start
