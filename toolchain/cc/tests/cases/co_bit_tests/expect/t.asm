	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_word
_word:
	.RES.B	2
	.GLOBAL	_vol
_vol:
	.RES.B	1
LI_1:
	.RES.B	1
	.GLOBAL	_flags
_flags:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_bit2
_bit2:
	LINK	#0
	BBC	_flags:2, L_3
	MOVN	A, #1
	BRA	L_4
L_3:
	MOVN	A, #0
L_4:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_bit0
_bit0:
	LINK	#0
	BBS	_flags:0, L_7
	MOVN	A, #1
	BRA	L_8
L_7:
	MOVN	A, #0
L_8:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_bit9
_bit9:
	LINK	#0
	BBC	_word+1:1, L_11
	MOVN	A, #1
	BRA	L_12
L_11:
	MOVN	A, #0
L_12:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_top
_top:
	LINK	#0
	BBC	LI_1:7, L_15
	MOVN	A, #1
	BRA	L_16
L_15:
	MOVN	A, #0
L_16:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_vbit
_vbit:
	LINK	#0
	MOV	A, _vol
	MOVN	A, #1
	ANDW	A
	BEQ	L_19
	MOVN	A, #1
	BRA	L_20
L_19:
	MOVN	A, #0
L_20:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_two
_two:
	LINK	#0
	MOV	A, _flags
	MOVN	A, #6
	ANDW	A
	BEQ	L_23
	MOVN	A, #1
	BRA	L_24
L_23:
	MOVN	A, #0
L_24:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_set
_set:
	LINK	#0
	SETB	_flags:4
	SETB	_word+1:7
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_clear
_clear:
	LINK	#0
	CLRB	_flags:2
	CLRB	_word+1:1
	CLRB	LI_1:7
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_both
_both:
	LINK	#0
	MOVN	A, #6
	OR	_flags, A
	MOVN	A, #1
	OR	_vol, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_load
_load:
	LINK	#0
	MOVB	A, _flags:2
	NEG	A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_through
_through:
	LINK	#0
	BBC	_flags:2, L_35
	MOVN	A, #1
	BRA	L_36
L_35:
	MOVN	A, #0
L_36:
	UNLINK
	RET
	.END
