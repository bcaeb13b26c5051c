<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Password request</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Please enter limiter access password</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Unique ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg num</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Batt state %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Self test</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Sett set</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>AEC status</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Energy cons</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Current avg, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Voltage, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energy, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energy ref, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacity, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Hardware ver</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Firmware ver</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Unique ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg num</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Avg speed, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Avg rpm, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Max speed, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Max rpm, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperature, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelites</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Hardware ver</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Firmware ver</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Cannot search for the device&apos;s bootloader: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>The device&apos;s bootloader was not found.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>No firmware package to send.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>The connection to the device was lost before the update was complete.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Bluetooth error during the firmware update: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>The device offers no Secure DFU service.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>The bootloader refused a Bluetooth request (error %1).</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>The bootloader has no DFU control point.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>The bootloader&apos;s DFU control point cannot send answers.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>The bootloader has no DFU packet characteristic.</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Incomplete answer from the bootloader: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>The bootloader refused request %1 with result %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>The bootloader refused request %1 with extended error %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>The bootloader reports %1 bytes received, more than the %2 bytes sent.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>The firmware list is larger than %1 bytes</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Incorrect remote data format.
Expected array.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Incorrect remote data. No firmware info received</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Error loading firmware file: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Cannot save firmware file, please download it manually</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Firmware file corrupted, can&apos;t update</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Voltage reverse!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Calibrate error</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Current reverse!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Self test error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Calibrated: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Start overvoltage!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>End undervoltage!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>ESC SIGNAL WIRE CONNECT WRONG!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>RED WIRE BROKEN!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limited</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>No limits!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Test only!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>User mode1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>User mode2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>User mode3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>User mode4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>User mode5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>User mode6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>User mode7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>User mode8</translation>
    </message>
    <message>
        <source>VOD-A mini</source>
        <translation>VOD-A mini</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Connection Error</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Failed to connect to the device. Please try again.</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Created at:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Settings set:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Motor poles:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energy reference:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Log frequency:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Booloader version:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>esc fw version:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Error reading log file</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Devices family</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Application log</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Recover device</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Toggle application log</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Application updates...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Fsr Logger</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>NoDate</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>The file name leaves the logs folder</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>The other application is already checking or downloading an update.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Update failed: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Cannot create the update lock file beside the AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Available: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparing download...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Downloading update (%1 of %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>The download was interrupted. You can retry later.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>The update is ready. Restart to install it.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Application updates</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Finish device operations and disconnect devices before updating the applications.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Application updates</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Check for a new application version.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Download updates automatically</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Update and restart</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
</TS>
