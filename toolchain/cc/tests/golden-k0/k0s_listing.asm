	.PROGRAM	k0s_listing
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_handler
_handler:
	.RES.B	2
	.GLOBAL	_g
	.GLOBAL	DIVW

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
_helper:
	LINK	#0
	MOVW	A, @RW3+4
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_calls
_calls:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_g
	POPW	AH
	MOVW	RW0, A
	MOVW	A, @RW3+6
	PUSHW	A
	CALL	_g
	POPW	AH
	ADDW	RW0, A
	MOVW	A, @RW3+4
	MOVW	A, @RW3+6
	CALLP	DIVW
	PUSHW	A
	CALL	_g
	POPW	AH
	ADDW	RW0, A
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_helper
	POPW	AH
	ADDW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_through_pointer
_through_pointer:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, _handler
	CALL	@RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_tick
_tick:
	LINK	#4
	MOVN	A, #1
	MOVW	@RW3+-4, A
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_with_asm
_with_asm:
	LINK	#0
	NOP
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_leaf
_leaf:
	LINK	#0
	UNLINK
	RET
	.END
