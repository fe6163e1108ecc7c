	.if (T1 && T2 && T3 && T4 && T5 && T6 && T7 && T8 && T9)
	.endif
	.if (A && B || C)
	.endif
	.while (<ZZ>)
	.endw
	.while (<Z> x)
	.endw
	.if A == 1
	.endif
	.if (A == 1
	.endif
	.if.x (A)
	.endif
	.if   (  A==1   ||   B  )  
	.endif
	.END
