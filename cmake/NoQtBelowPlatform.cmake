# Only the desktop backend may speak Qt: refuse the build when a Qt header is
# included anywhere else. Every top-level folder of the source is scanned
# (a new layer included), except build folders and hidden ones; inside them
# only platform/qt and the Qt tests and benchmarks are allowed Qt. Runs at
# configure time, or alone: cmake -DTAVREL_SCAN_ROOT=DIR -P this file.
if(NOT DEFINED TAVREL_SCAN_ROOT)
  set(TAVREL_SCAN_ROOT ${CMAKE_SOURCE_DIR})
endif()
file(GLOB _tavrel_top LIST_DIRECTORIES true RELATIVE ${TAVREL_SCAN_ROOT} ${TAVREL_SCAN_ROOT}/*)
set(_tavrel_sources)
foreach(_d IN LISTS _tavrel_top)
  if(NOT IS_DIRECTORY ${TAVREL_SCAN_ROOT}/${_d} OR _d MATCHES "^(build(-.*)?|\\..*)$")
    continue()
  endif()
  file(GLOB_RECURSE _in ${TAVREL_SCAN_ROOT}/${_d}/*.h ${TAVREL_SCAN_ROOT}/${_d}/*.hpp
       ${TAVREL_SCAN_ROOT}/${_d}/*.cpp ${TAVREL_SCAN_ROOT}/${_d}/*.cc)
  list(APPEND _tavrel_sources ${_in})
endforeach()
foreach(_f IN LISTS _tavrel_sources)
  file(RELATIVE_PATH _rel ${TAVREL_SCAN_ROOT} ${_f})
  if(_rel MATCHES "^(platform|tests|bench)/qt/")
    continue()
  endif()
  file(STRINGS ${_f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
  if(_hits)
    message(FATAL_ERROR "Qt header outside platform/qt: ${_rel}: ${_hits}")
  endif()
endforeach()
