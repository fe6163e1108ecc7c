^$
^#### filename \(stdin\) phase cfe$
^#### user u at h time [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}$
^#### cmdline: [^ ]*ccores -zdump=cfe -zdbg=Ab - out.s $
^$
