# Tests of the report tables.
