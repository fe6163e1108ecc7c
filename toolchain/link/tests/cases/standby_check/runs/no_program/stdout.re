\*\*\* E9078L: Standby cancel check could not be started : .*/root/bin/stbycheck \(No such file or directory\)
