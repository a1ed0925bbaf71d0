# Tests of units, channels, records and the keyboard.
