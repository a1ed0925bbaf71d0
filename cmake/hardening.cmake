# The hardening flags of Debian's default package builds, for optimised
# builds: fortified C library calls, the strong stack protector,
# control-flow protection where the target has it, and read-only relocations.
# A build whose CXXFLAGS or LDFLAGS come from the environment (as
# dpkg-buildflags exports them) brings its own flags and gets none of these;
# unoptimised builds (the debug, sanitize and fuzz presets) never do, as
# fortification needs the optimiser and the sanitizers check more already.
# Immediate binding (-z now) is left out: it makes a run's dynamic linking
# cost about a tenth more instructions, and lintian only mentions its absence.
if("$ENV{CXXFLAGS}$ENV{LDFLAGS}" STREQUAL "")
  set(loadgraph_hardening_default ON)
else()
  set(loadgraph_hardening_default OFF)
endif()
option(LOADGRAPH_HARDENING
       "Debian's default hardening flags in optimised builds (off when CXXFLAGS or LDFLAGS are set)"
       ${loadgraph_hardening_default})

# The build types that get the flags.
set(LOADGRAPH_HARDENED_CONFIGS Release RelWithDebInfo MinSizeRel)

if(LOADGRAPH_HARDENING)
  string(JOIN "," loadgraph_configs ${LOADGRAPH_HARDENED_CONFIGS})
  set(loadgraph_optimised "$<CONFIG:${loadgraph_configs}>")
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection LOADGRAPH_HAVE_CF_PROTECTION)
  add_compile_definitions($<${loadgraph_optimised}:_FORTIFY_SOURCE=2>)
  add_compile_options($<${loadgraph_optimised}:-fstack-protector-strong>)
  if(LOADGRAPH_HAVE_CF_PROTECTION)
    add_compile_options($<${loadgraph_optimised}:-fcf-protection>)
  endif()
  add_link_options($<${loadgraph_optimised}:LINKER:-z,relro>)
endif()
