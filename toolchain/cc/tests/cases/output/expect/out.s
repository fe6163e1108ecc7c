	.END
