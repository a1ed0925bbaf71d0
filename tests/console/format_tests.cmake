# Tests of the field formats and number rendering.
