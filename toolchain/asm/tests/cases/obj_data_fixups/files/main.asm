// Data values the linker completes: zero bytes and one fixup item per
// value, with one 8-bit range per byte, highest byte first. A label, an
// import, a label plus a constant in a 4-byte field beside an absolute
// value, a 1-byte import plus a constant, $ with its constant folded, a
// section name and a 3-byte label.
 .IMPORT EXT1, EXT2
 .SECTION D1, DATA
LAB: .DATA.W LAB
 .DATA.W EXT1
 .DATA.L LAB+4, 0x12345678
 .DATA.B EXT2+1, 0x7F
 .DATA.W $+2
 .DATA.W D1
 .DATA.E LAB
 .END
