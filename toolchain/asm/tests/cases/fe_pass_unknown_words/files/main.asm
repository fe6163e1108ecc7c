// An unknown directive and an unknown instruction; the label before the
// unknown directive is still defined, so its second definition is an error.
L1: .FOO 1, 2
 FOO 3
 .SECTION C1, CODE
 foo
L1:
 .END
