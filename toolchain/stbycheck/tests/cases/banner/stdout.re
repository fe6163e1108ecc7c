^Z4QN-16LX Standby Cancel Fail CheckTool V01L05 \([A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\)$
^Copyright \(C\) 1995 Kelvora Corporation\. All rights reserved\.$
^Licensed Material - Property of Kelvora Corporation\.$
^usage : stbycheck\.exe \[-Wf\] <ABS FILE>$
