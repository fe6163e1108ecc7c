	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_id
_id:
	.RES.B	2
	.GLOBAL	_ext_tsk
	.GLOBAL	_wup_tsk
	.GLOBAL	_get_tid
	.GLOBAL	_act_cyc

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_tasks
_tasks:
	LINK	#2
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_wup_tsk
	POPW	AH
	MOVW	@RW3+-2, A
	MOVW	A, #_id
	PUSHW	A
	CALL	_get_tid
	POPW	AH
	ADDW	@RW3+-2, A
	MOVN	A, #1
	PUSHW	A
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_act_cyc
	ADDSP	#4
	ADDW	@RW3+-2, A
	CALL	_ext_tsk
	MOVW	A, @RW3+-2
	UNLINK
	RET
	.END
