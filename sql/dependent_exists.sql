/* Whether the dependent of row d of rdb$dependencies is still there: a row
   naming an index that rdb$indices does not hold holds nothing back. (Firebird
   6.0 drops an index in two steps: its rdb$indices row is first renamed
   RDB$TEMP_DEPEND_<relation>_<n> and marked inactive state 4, and while it is
   there the engine itself refuses to drop a function it used: that one
   counts.) */
(d.rdb$dependent_type <> 6
  OR EXISTS(SELECT 1 FROM rdb$indices ix WHERE ix.rdb$index_name = d.rdb$dependent_name))
