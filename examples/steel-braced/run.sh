# Release 1.0 of the analysis first, for comparison: without rigid zones the two agree.
prerun
echo C | bldframe0 FRAME0.OUT
prerun
echo C | bldframe FRAME.OUT
steelpost COLUMN.OUT
steelgirder BEAM.OUT
steelbrace BRACE.OUT
