// The listing directives and their keywords.
 .TITLE "A B" C
 .TITLE again
 .LIST ON, OFF
 .LIST EXPOBJ, FOO, NOCOND
 .LIST
 .LIST INC junk
 .FORM LIN 60
 .FORM COL=(1, LIN=50
 .FORM
 .DEBUG MAYBE
 .DEBUG OFF junk
 .PAGE junk
 .SPACE
 .SPACE 2 junk
 .END
