	.if (A == 1)
	  NOP
	.endif
	.if.w (A == 1 || B < 2)
	.if (X)
	.while (<Z>)
	.endw
	.ELSE
	.else
	.ENDIF
	.endif
	.IF.L (RW0 >=.U 5 && !FLAG && <nv> && C1 <=.u D1 && E != F)
	.endif
	.if.B (P <.u Q || P >.U Q || P >= Q || P <= Q || P > Q || <T> || <lo>)
	.endif
	.form 1
	.FORMAT 2
	.format
	.endif
	.END
