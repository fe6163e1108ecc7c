; Data that runs at 0x200 and is loaded from its copy at 0x8000: the image
; holds it at the copy alone.
	.PROGRAM rom
	.SECTION VARS, DATA
	.DATA.W	0x1234, 0x5678
	.END
