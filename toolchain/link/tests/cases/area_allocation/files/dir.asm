; A direct-page section that must not cross a page.
	.SECTION DP, DIR
	.RES.B 16
	.END
