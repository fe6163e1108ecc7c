	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add5
_add5:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	MOVN	A, #5
	ADDW	A
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_add16
_add16:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	ADDW	A, #16
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sub
_sub:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	SUBW	A, @RW3+6
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_ladd
_ladd:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	ADDL	A, @RW3+8
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_and255
_and255:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	ZEXT
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_land255
_land255:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	ZEXT
	ZEXTW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lor
_lor:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	ORW	A, #1
	SWAPW
	ORW	A, #3
	SWAPW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lxor_high
_lxor_high:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	SWAPW
	XORW	A, #2
	SWAPW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl2
_shl2:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	LSLW	A
	LSLW	A
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl8
_shl8:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	ZEXT
	SWAP
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sar8
_sar8:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	SWAP
	EXT
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shr8
_shr8:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	SWAP
	ZEXT
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl5
_shl5:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	MOV	R0, #5
	LSLW	A, R0
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shln
_shln:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVW	RW0, @RW3+4
	MOVW	RW1, @RW3+6
	MOVW	A, RW0
	MOVW	RW4, RW1
	ASRW	A, R0
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lsar16
_lsar16:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	SWAPW
	EXTW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_mul
_mul:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVW	RW0, @RW3+4
	MOVW	RW1, @RW3+6
	MOVW	A, RW0
	MULUW	A, RW1
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_udiv
_udiv:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVW	RW0, @RW3+4
	MOVW	RW1, @RW3+6
	MOVW	A, RW0
	ZEXTW
	MOVW	RW4, RW1
	DIVUW	A, RW4
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_umod
_umod:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVW	RW0, @RW3+4
	MOVW	RW1, @RW3+6
	MOVW	A, RW0
	ZEXTW
	MOVW	RW0, RW1
	DIVUW	A, RW0
	MOVW	A, RW0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_inv
_inv:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	NOTW	A
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_linv
_linv:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, @RW3+4
	MOVL	RL0, A
	MOVL	A, RL0
	NOTW	A
	SWAPW
	NOTW	A
	SWAPW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_neg
_neg:
	LINK	#0
	PUSHW	(RW0)
	MOVN	A, #0
	MOVW	RW0, A
	MOVW	A, RW0
	SUBW	A, @RW3+4
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_narrow
_narrow:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	ZEXT
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_widen
_widen:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	EXTW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_uwiden
_uwiden:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOV	A, @RW3+4
	MOVW	RW0, A
	MOVW	A, RW0
	ZEXTW
	MOVL	RL0, A
	MOVL	A, RL0
	POPW	(RW0,RW1)
	UNLINK
	RET
	.END
