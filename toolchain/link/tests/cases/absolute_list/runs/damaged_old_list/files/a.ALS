a list of an earlier link
