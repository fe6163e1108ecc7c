; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Values that fail count as 0; repeat counts must be there.
 .SECTION C, CODE
 .DATA.B 1, (2, 3           ; ERROR 517: Unbalanced parentheses (in operand 2)
 .DATA 4 5                  ; WARNING 535: Extra text ignored : 5
 .DATA 6+R0, 7              ; WARNING 535: Extra text ignored : + ; WARNING 535: Extra text ignored : R0
 .DATA.B 8+R1               ; WARNING 535: Extra text ignored : + ; WARNING 535: Extra text ignored : R1
 .DATAB 3                   ; ERROR 567: Operand missing
 .DATAB (3, 4               ; ERROR 517: Unbalanced parentheses (in operand 1)
 .RES.W (                   ; ERROR 516: Syntax error in expression (in operand 1)
 .SDATA "AB", 5             ; ERROR 534: Invalid operand : in operand 2
 .SDATAB 2, X               ; ERROR 534: Invalid operand : in operand 2
// Floating constants: bytes written as hexadecimal, exponent letters.
 .FDATA.S H'3F80, H'3F8000001, 1.0D0 ; ERROR 651: Too few hexadecimal digits (in operand 1) ; ERROR 652: Too many hexadecimal digits (in operand 2) ; ERROR 559: Exponent letter does not match the data size (in operand 3)
 .FDATA.D 1.0D0, 1E400, 1E-400 ; ERROR 562: Floating-point overflow (in operand 2) ; ERROR 561: Floating-point underflow (in operand 3)
 .FDATAB 2                  ; ERROR 567: Operand missing
 .FLOAT ABC, 1.0 Z          ; ERROR 534: Invalid operand : in operand 1 ; WARNING 535: Extra text ignored : Z
 .END
