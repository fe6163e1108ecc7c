	.PROGRAM	null
	.END
