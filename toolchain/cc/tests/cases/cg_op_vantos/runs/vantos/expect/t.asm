	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_id
_id:
	.RES.B	2
	.GLOBAL	ext_tsk
	.GLOBAL	wup_tsk
	.GLOBAL	get_tid
	.GLOBAL	act_cyc

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_tasks
_tasks:
	LINK	#2
	MOVW	A, @RW3+4
	INTP	wup_tsk
	MOVW	@RW3+-2, A
	INTP	get_tid
	BNE	L_50001
	MOVW	A, #_id
	MOVW	@AL, AH
	MOVN	A, #0
L_50001:
	ADDW	@RW3+-2, A
	MOVN	A, #1
	MOVW	A, @RW3+4
	INTP	act_cyc
	ADDW	@RW3+-2, A
	INTP	ext_tsk
	BRA	$
	MOVW	A, @RW3+-2
	UNLINK
	RET
	.END
