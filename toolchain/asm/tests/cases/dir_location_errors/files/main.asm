// The location directives: an expression error is told with the parser's text.
 .SECTION S, CODE
 .ORG (1
 .ALIGN
 .SKIP 2 junk
 .ORG 3*)
 .END
