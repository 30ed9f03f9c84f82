# The no-Qt check on scratch trees: each case writes one source file holding a
# Qt include and expects the check to refuse the tree or to let it pass.
#   cmake -DCHECK=.../NoQtBelowPlatform.cmake -DSCRATCH=DIR -P this file
# clang-format off
set(cases
  # name          file                          refused
  "core          core/value.h                   1"
  "builder       builder/stairs.cpp             1"
  "new_layer     drawing/pen.cpp                1"
  "ui_controls   ui/controls/wigits.cpp         1"
  "desktop       desktop/main.cpp               1"
  "tests_ui      tests/ui/keys_test.cpp         1"
  "qt_backend    platform/qt/src/window.cpp     0"
  "qt_tests      tests/qt/main.cpp              0"
  "qt_bench      bench/qt/bench_startup.cpp     0"
  "build_folder  build-asan/moc_window.cpp      0"
  "not_source    docs/notes.md                  0"
)
# clang-format on
set(failures "")
foreach(row IN LISTS cases)
  string(REGEX MATCHALL "[^ ]+" f "${row}")
  list(GET f 0 name)
  list(GET f 1 file)
  list(GET f 2 refused)
  set(root ${SCRATCH}/${name})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/core/clean.h "#include <string>\n")
  file(WRITE ${root}/${file} "#include <string>\n  #  include <QWidget>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTAVREL_SCAN_ROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    set(got 0)
  else()
    set(got 1)
  endif()
  if(NOT got EQUAL refused)
    string(APPEND failures "${name}: ${file} refused=${got}, expected ${refused} ${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
