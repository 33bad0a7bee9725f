/* Whether `described`, a function's comment, is one that a release of
   ptbr_udf wrote: 'ptbr_udf ' and the release's number ('ptbr_udf 1.1.0: ...',
   'ptbr_udf 1.1.0 (UDR): ...'). The scripts write those again as their own
   release has them; any other comment is a DBA's, and they keep it. */
(described SIMILAR TO 'ptbr\_udf [0-9]+.[0-9]+.[0-9]+%' ESCAPE '\')
