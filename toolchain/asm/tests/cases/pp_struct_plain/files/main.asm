	.while (A != 0)      ; count down
	  DEC A
	.endw x
	.END
