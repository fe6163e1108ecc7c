	.PROGRAM	t
	.LIBRARY	"lib482s.lib"
	.GLOBAL	_g
	.END
