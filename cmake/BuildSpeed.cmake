# How the project builds quickly. Most of a file's compile time goes to the Qt, QCoro and JSON headers it
# includes and the templates it instantiates from them, not to its own code: unity builds compile several
# files of a target as one, so those are parsed and instantiated once per batch. (Precompiled headers were
# measured too: with GCC 12 loading a 200 MB header image costs more than the parsing it saves.)
option(ORVANTIS_UNITY_BUILD "Compile the files of a target in batches (unity build)" ON)
set(ORVANTIS_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per unity batch")
if(ORVANTIS_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVANTIS_UNITY_BATCH_SIZE})
  # A file of a batch is no longer the main file, so GCC warns about every coroutine frame or lambda that
  # holds a type of an anonymous namespace; within one batch that is harmless.
  add_compile_options(-Wno-subobject-linkage)
endif()

# A faster linker when the system has one (scripts/setup installs mold): linking the app library and the
# test programs with their debug information is most of a one-file rebuild.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold ORVANTIS_HAVE_MOLD)
if(ORVANTIS_HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A program that links a shared library of the project is not linked again when only the library's
# contents changed: the dynamic linker resolves it at start.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
