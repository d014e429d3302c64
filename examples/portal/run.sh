prerun
