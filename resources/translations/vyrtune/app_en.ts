<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
