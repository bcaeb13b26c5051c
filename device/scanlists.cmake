# Continuous scan, the two scan-list models and their cell painters.
target_sources(vyr_device PRIVATE
  bluetoothdiscovery.h bluetoothdiscovery.cpp
  scanlistmodel.h scanlistmodel.cpp
  bluetoothdevicemodel.h bluetoothdevicemodel.cpp
  bluetoothfsrloggermodel.h bluetoothfsrloggermodel.cpp
  progressbardelegate.h progressbardelegate.cpp)
target_link_libraries(vyr_device PUBLIC Qt6::Widgets Qt6::Bluetooth)
