	.PROGRAM	k0f_nops_16fx
	.LIBRARY	"lib487s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_ticks
_ticks:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_tick
_tick:
	LINK	#0
	INCW	_ticks
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_critical
_critical:
	LINK	#0
	OR	CCR, #64
	NOP
	NOP
	NOP
	AND	CCR, #191
	OR	CCR, #64
	NOP
	MOVN	A, #0
	MOVW	_ticks, A
	AND	CCR, #191
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_levels
_levels:
	LINK	#0
	MOV	ILM, #7
	NOP
	NOP
	NOP
	MOV	ILM, #4
	UNLINK
	RET
	.END
