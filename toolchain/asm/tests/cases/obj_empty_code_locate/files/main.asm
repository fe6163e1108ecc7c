// An absolute CODE section without bytes: its section record carries the
// bank and offset of LOCATE, no block follows.
 .SECTION ABS, CODE, LOCATE=0x21000
 .END
