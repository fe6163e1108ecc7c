; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// The location directives: an expression error is told with the parser's text.
 .SECTION S, CODE
 .ORG (1                    ; ERROR 517: Unbalanced parentheses
 .ALIGN                     ; ERROR 501: Expression missing
 .SKIP 2 junk               ; WARNING 535: Extra text ignored : junk
 .ORG 3*)                   ; ERROR 516: Syntax error in expression ())
 .END
