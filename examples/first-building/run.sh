prerun
echo C | bldframe FRAME.OUT
rcgirder BEAM.OUT
rcbiax COLUMN.OUT
