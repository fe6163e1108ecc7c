	.case (1)
	.default
	.switch.w (RW1)
	.case (1)
	  NOP
	.break
	.case (2)
	  NOP
	.break
	// a comment line between
	.case (3)
	  NOP
	.case (4)
	  NOP
	.default
	  NOP
	.case (5)
	.endsw
	.switch (A)
	.default x
	.endsw
	.switch (B)
	.case 7
	.endsw
	.switch x
	.endsw
	.END
