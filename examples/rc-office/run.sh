# The beams come before the columns: a ductile column design reads their BEAM.KDT.
prerun
echo C | bldframe FRAME.OUT
rcgirder3 BEAM3.OUT
rcgirder BEAM.OUT
rcuniax UNIAX.OUT
rcbiax BIAX.OUT
rcuniaxv TIES.OUT
rcshear WALL.OUT
