# Tests of the dialogue and of the whole program.
