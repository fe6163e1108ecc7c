	.PROGRAM	t
	.LIBRARY	"lib513s.lib"
	.GLOBAL	_g
	.END
