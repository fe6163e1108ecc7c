	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add5
_add5:
	LINK	#0
	MOVW	A, @RW3+4
	MOVN	A, #5
	ADDW	A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_add16
_add16:
	LINK	#0
	MOVW	A, @RW3+4
	ADDW	A, #16
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sub
_sub:
	LINK	#0
	MOVW	A, @RW3+4
	SUBW	A, @RW3+6
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_ladd
_ladd:
	LINK	#0
	MOVL	A, @RW3+4
	ADDL	A, @RW3+8
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_and255
_and255:
	LINK	#0
	MOV	A, @RW3+4
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_land255
_land255:
	LINK	#0
	MOVL	A, @RW3+4
	ZEXT
	ZEXTW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lor
_lor:
	LINK	#0
	MOVL	A, @RW3+4
	ORW	A, #1
	SWAPW
	ORW	A, #3
	SWAPW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lxor_high
_lxor_high:
	LINK	#0
	MOVL	A, @RW3+4
	SWAPW
	XORW	A, #2
	SWAPW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl2
_shl2:
	LINK	#0
	MOVW	A, @RW3+4
	LSLW	A
	LSLW	A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl8
_shl8:
	LINK	#0
	MOV	A, @RW3+4
	SWAP
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sar8
_sar8:
	LINK	#0
	MOVW	A, @RW3+4
	SWAP
	EXT
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shr8
_shr8:
	LINK	#0
	MOVW	A, @RW3+4
	SWAP
	ZEXT
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shl5
_shl5:
	LINK	#0
	MOVW	A, @RW3+4
	MOV	R0, #5
	LSLW	A, R0
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_shln
_shln:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+6
	MOVW	A, @RW3+4
	MOVW	RW4, RW0
	ASRW	A, R0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lsar16
_lsar16:
	LINK	#0
	MOVL	A, @RW3+4
	SWAPW
	EXTW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_mul
_mul:
	LINK	#0
	MOVW	A, @RW3+4
	MULUW	A, @RW3+6
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_udiv
_udiv:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+6
	MOVW	A, @RW3+4
	ZEXTW
	DIVUW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_umod
_umod:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+6
	MOVW	A, @RW3+4
	ZEXTW
	DIVUW	A, RW0
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_inv
_inv:
	LINK	#0
	MOVW	A, @RW3+4
	NOTW	A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_linv
_linv:
	LINK	#0
	MOVL	A, @RW3+4
	NOTW	A
	SWAPW
	NOTW	A
	SWAPW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_neg
_neg:
	LINK	#0
	MOVW	A, @RW3+4
	NEGW	A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_narrow
_narrow:
	LINK	#0
	MOV	A, @RW3+4
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_widen
_widen:
	LINK	#0
	MOVW	A, @RW3+4
	EXTW
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_uwiden
_uwiden:
	LINK	#0
	MOV	A, @RW3+4
	ZEXTW
	UNLINK
	RET
	.END
