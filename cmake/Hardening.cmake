# SPDX-License-Identifier: MIT
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on (fortified
# functions, the strong stack protector, format checks, RELRO bound at load), and PIE throughout.
# The optimisation and debug flags stay the build type's own. Fortified functions need the optimiser,
# so a Debug build gets all but those. The sanitizer and fuzzing builds bring their own checks.
option(TIPPORA_HARDEN "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT TIPPORA_HARDEN OR TIPPORA_SANITIZE OR TIPPORA_FUZZ)
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(TIPPORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TIPPORA_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the build has no hardening flags")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${TIPPORA_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
    set(${kind} ${flags})
endforeach()
set(fortify ${CPPFLAGS})
list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
add_compile_options(${CPPFLAGS} ${CXXFLAGS} "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify}>")
add_link_options(${LDFLAGS})
list(JOIN CPPFLAGS " " shown)
string(APPEND shown " ${fortify} (optimised builds)")
foreach(flag IN LISTS CXXFLAGS LDFLAGS)
    string(APPEND shown " ${flag}")
endforeach()
message(STATUS "Hardening: ${shown}")
