prerun
echo C | bldframe FRAME.OUT
compgirder3 BEAM3.OUT
compgirder BEAM.OUT
compuniax UNIAX.OUT
compbiax BIAX.OUT
