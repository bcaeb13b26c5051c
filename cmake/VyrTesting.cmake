# vyr_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#              [FIXTURES <fixtures...>] [ENV <VAR=value...>] [TIMEOUT <seconds>])
#
# Builds a Qt Test executable and registers it with CTest. Every test runs through
# tests/run-isolated.sh: a fresh HOME and XDG folders per run (settings, caches and
# documents never leak between tests or into the user's), offscreen platform, UTC.
function(vyr_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;FIXTURES;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${T_NAME}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run-isolated.sh $<TARGET_FILE:${T_NAME}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VYR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VYR_BINARY_DIR=${PROJECT_BINARY_DIR};${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_FIXTURES)
    set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()
