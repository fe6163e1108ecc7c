; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// The listing directives and their keywords.
 .TITLE "A B" C
 .TITLE again               ; ERROR 536: Directive specified twice : .TITLE
 .LIST ON, OFF              ; ERROR 554: Specified twice : OFF
 .LIST EXPOBJ, FOO, NOCOND  ; ERROR 542: Invalid attribute, keyword or qualifier : FOO
 .LIST                      ; ERROR 548: Attribute or keyword missing (in operand 1)
 .LIST INC junk             ; WARNING 535: Extra text ignored : junk
 .FORM LIN 60               ; ERROR 553: Value required for keyword : LIN
 .FORM COL=(1, LIN=50       ; ERROR 517: Unbalanced parentheses (in operand 1)
 .FORM                      ; ERROR 548: Attribute or keyword missing (in operand 1)
 .DEBUG MAYBE               ; ERROR 542: Invalid attribute, keyword or qualifier : MAYBE
 .DEBUG OFF junk            ; WARNING 535: Extra text ignored : junk
 .PAGE junk                 ; WARNING 535: Extra text ignored : junk
 .SPACE                     ; ERROR 501: Expression missing (in operand 1)
 .SPACE 2 junk              ; WARNING 535: Extra text ignored : junk
 .END
