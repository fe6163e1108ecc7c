chip KQ51254
# A whole program (main returns 0 when every check holds): the switch
# without an optimisation letter is a chain of MOVN A, #k ; CMPW A ; BEQ
# with every branch short (within reach); bit fields through SETB, a
# masked MOV ... AND A, #241 (t_opt_ANDWtoAND: the mask's high byte is
# 0 and no signed branch follows before a compare) and shifts by R0; the
# structure copy and the structure argument through MOVSI DTB, DTB; the
# compare of classify(2) with 20 before the branch becomes CWBNE A, #20
# (t_opt_CBNE); BBS _status:0 for the one-bit test.
