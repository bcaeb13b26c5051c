# Simulated BLE devices for tests (tools/sim/vyrsim.py).
#
# vyr_add_sim_test(NAME <name> SOURCES <files...> [LIBS <targets...>]
#                  [SIM_ARGS <vyrsim options...>] [ENV ...] [LABELS ...] [TIMEOUT s])
#   A Qt Test like vyr_add_test that gets a simulator of its own: a private D-Bus
#   system bus with a simulated BlueZ (adapter hci0) and, by default, one limiter
#   and one FSR logger (SIM_ARGS e.g. --limiters 2 --fsr 0 --seed 7 --interval-ms 50).
#   CTest starts it in the fixture test <name>_sim_start and stops it in
#   <name>_sim_stop, so tests running in parallel never see each other's devices.
#   The test's environment carries DBUS_SYSTEM_BUS_ADDRESS (the private bus),
#   BLUETOOTH_FORCE_DBUS_LE_VERSION=5.64 (Qt's BlueZ LE backend) and VYR_SIM_DIR.
#   Drive the devices from C++ with SimControl (tests/support/sim, vyr_testsupport_sim).
#
# vyr_add_sim_fixture(FIXTURE <fixture> [SIM_ARGS ...] [ENV_VAR <var>])
#   The fixture alone, for tests that want to share one simulator: add the fixture
#   name to each test's FIXTURES and ${<var>} (a list) to its ENV. Shared devices
#   change under every test that uses them; prefer a private fixture or devices a
#   test adds itself under addresses of its own.
#
# The background simulator stops by itself if ctest dies before the cleanup runs.

find_program(VYR_SIM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VYR_SIM_PYTHON)
  find_program(VYR_SIM_PYTHON NAMES python3 REQUIRED)
endif()


function(vyr_add_sim_fixture)
  cmake_parse_arguments(F "" "FIXTURE;ENV_VAR" "SIM_ARGS" ${ARGN})
  set(dir ${PROJECT_BINARY_DIR}/sim/${F_FIXTURE})
  # A unix socket path has to fit in 108 bytes.
  string(LENGTH "${dir}/system_bus_socket" len)
  if(len GREATER 100)
    string(MD5 hash "${PROJECT_BINARY_DIR}/${F_FIXTURE}")
    string(SUBSTRING ${hash} 0 16 hash)
    set(dir /tmp/vyrsim-${hash})
  endif()
  add_test(NAME ${F_FIXTURE}_start
           COMMAND ${VYR_SIM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/sim/vyrsim.py --dir ${dir} ${F_SIM_ARGS} --detach)
  add_test(NAME ${F_FIXTURE}_stop
           COMMAND ${VYR_SIM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/sim/vyrsim.py --dir ${dir} --stop)
  set_tests_properties(${F_FIXTURE}_start PROPERTIES FIXTURES_SETUP ${F_FIXTURE} TIMEOUT 60 LABELS sim)
  set_tests_properties(${F_FIXTURE}_stop PROPERTIES FIXTURES_CLEANUP ${F_FIXTURE} TIMEOUT 60 LABELS sim)
  if(F_ENV_VAR)
    set(${F_ENV_VAR}
        "DBUS_SYSTEM_BUS_ADDRESS=unix:path=${dir}/system_bus_socket"
        "BLUETOOTH_FORCE_DBUS_LE_VERSION=5.64"
        "VYR_SIM_DIR=${dir}"
        PARENT_SCOPE)
  endif()
endfunction()

function(vyr_add_sim_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENV;SIM_ARGS" ${ARGN})
  vyr_add_sim_fixture(FIXTURE ${T_NAME}_sim SIM_ARGS ${T_SIM_ARGS} ENV_VAR sim_env)
  set(extra)
  if(T_TIMEOUT)
    list(APPEND extra TIMEOUT ${T_TIMEOUT})
  endif()
  vyr_add_test(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS}
               LABELS sim ${T_LABELS}
               FIXTURES ${T_NAME}_sim
               ENV ${sim_env} ${T_ENV}
               ${extra})
endfunction()
