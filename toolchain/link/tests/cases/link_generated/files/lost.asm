	.PROGRAM lost
	.IMPORT	_RAM_VARS, _ROM_GONE
	.SECTION LTAB, CONST
	.DATA.W	_RAM_VARS	; ERROR(lost) 270: No @ entry in -sc for the section of a _ROM_/_RAM_ symbol : VARS
	.DATA.W	_ROM_GONE	; ERROR(lost) 132: Section not found : GONE
	.END
