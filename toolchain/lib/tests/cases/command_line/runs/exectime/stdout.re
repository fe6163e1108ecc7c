^\*\*\* W0119U: Module to delete not found : x$
^qlib513s completed, found no error\.$
^time = [0-9]+ sec$
