// Malformed tokens are reported wherever they stand in a statement.
 nop 12AB
 nop 4294967295, 4294967296
 nop 'ABCD', 'ABCDE'
 nop "abc
 nop 'a
 nop 0BH, H'FF, 0xFF, 0FFH
 nop 0x, 09
