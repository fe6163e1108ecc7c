	.PROGRAM	t
	.LIBRARY	"lib487s.lib"
	.GLOBAL	_g
	.END
