	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_less
_less:
	LINK	#0
	MOVW	A, @RW3+4
	CMPW	A, @RW3+6
	NCC
	MOVN	A, #1
	BLT	L_50001
	MOVN	A, #0
L_50001:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_below
_below:
	LINK	#0
	MOVW	A, @RW3+4
	CMPW	A, @RW3+6
	NCC
	MOVN	A, #1
	BC	L_50002
	MOVN	A, #0
L_50002:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lequal
_lequal:
	LINK	#0
	MOVL	A, @RW3+4
	CMPL	A, #7
	NCC
	MOVN	A, #1
	BEQ	L_50003
	MOVN	A, #0
L_50003:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_pick
_pick:
	LINK	#0
	MOVW	A, @RW3+4
	CMPW	A, @RW3+6
	BGT	L_9
	MOVN	A, #1
	BRA	L_10
L_9:
	CMPW	A, @RW3+6
	BLS	L_12
	MOVN	A, #2
	BRA	L_10
L_12:
	MOVN	A, #3
L_10:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_count
_count:
	LINK	#0
	MOVW	RW4, @RW3+4
	MOVN	A, #0
	MOVW	RW5, A
	MOVW	A, RW4
	BEQ	L_16
	MOVN	A, #0
	MOVW	RW5, A
L_15:
	MOVW	A, RW4
	ADDW	RW5, A
	MOVW	A, RW4
	DECW	RW4
	MOVN	A, #1
	CMPW	A
	BNE	L_15
L_16:
	MOVW	A, RW5
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sw
_sw:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, #_x
	MOVW	A, @RW3+4
	MOVN	A, #1
	SUBW	A
	CMPW	A, #6
	BNC	L_20
	LSLW	A
	ADDW	A, #L_50004
	MOVW	A, PCB:@A
	JMP	@A
L_50004:
	.DATA.H	L_21
	.DATA.H	L_22
	.DATA.H	L_23
	.DATA.H	L_24
	.DATA.H	L_25
	.DATA.H	L_26
L_21:
	MOVN	A, #1
	BRA	L_28
L_22:
	MOVN	A, #5
	BRA	L_28
L_23:
	MOVN	A, #7
	BRA	L_28
L_24:
	MOVN	A, #2
	BRA	L_28
L_25:
	MOVN	A, #9
	BRA	L_28
L_26:
	MOVN	A, #4
	BRA	L_28
L_20:
	MOVN	A, #0
L_28:
	MOVW	@RW0, A
	POPW	(RW0)
	UNLINK
	RET
	.END
