chip KQ51254
args -zfe=ovxt
# The analysis records on standard output: v gives a segment record for
# funcdef, if and end and a reserve record for return and functionend
# (numbered over the file), x the defun, access and call records (a, b,
# then f, for a = b && f(c), which adds 5) and the complexity line, t the
# trace calls. main counts the cover and trace calls pick(0) makes (3 and
# 4): ccrun runs it to exit 0.
