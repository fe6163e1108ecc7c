// Malformed tokens are reported wherever they stand in a statement.
	.HEADING 12AB
	.HEADING 4294967295, 4294967296
	.HEADING 'ABCD', 'ABCDE'
	.HEADING "abc
	.HEADING 'a
	.HEADING 0BH, H'FF, 0xFF, 0FFH
	.HEADING 0x, 09
