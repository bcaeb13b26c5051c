# Scan and scan lists.
vyr_add_test(NAME tst_scanlists SOURCES tst_scanlists.cpp LIBS vyr_device)
# No system bus at all: the scan must fail, log, and retry only after a pause.
vyr_add_test(NAME tst_discovery_retry SOURCES tst_discovery_retry.cpp LIBS vyr_device
             ENV "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/vyr-no-bus" "BLUETOOTH_FORCE_DBUS_LE_VERSION=5.64")
vyr_add_sim_test(NAME tst_scan_sim SOURCES tst_scan_sim.cpp LIBS vyr_device vyr_testsupport_sim
                 SIM_ARGS --limiters 2 --fsr 1 --seed 5 --interval-ms 50 TIMEOUT 120)
vyr_add_sim_test(NAME tst_scan_restart SOURCES tst_scan_restart.cpp LIBS vyr_device vyr_testsupport_sim
                 SIM_ARGS --limiters 0 --fsr 0 --seed 6 --interval-ms 100 TIMEOUT 240)
