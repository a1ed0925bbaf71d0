# Tests of the value reader.
