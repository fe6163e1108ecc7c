	.for (I = 0, < 10, 1)
	.continue
	.endf
	.FOR.W (RW2 = 100, >=.U 0 , -1)
	.endf
	.for.l (X=1,!=Y,+2)
	.break
	.endf
	.for (I = 0, 10, 1)
	.endf
	.repeat
	.continue
	.break
	.until.w (A == 0)
	.repeat
	.until (<C> || B > 1)
	.while.w (RW0 != 0 && <NZ>)
	.if (A == 1)
	.break
	.endif
	.continue
	.endw
	.while (A || B)
	.endw
	.break
	.continue x
	.repeat x
	.until.q (A)
	.until (A)
	.END
