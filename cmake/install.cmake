# Installation and packaging rules (bin/loadgraph, its manual page, the Debian package).
