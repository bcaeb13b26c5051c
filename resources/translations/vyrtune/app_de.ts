<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg.-Nr.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Akkustand %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Einstellungssatz</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>AEC-Status</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Mittl. Strom, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Spannung, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energie, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energiereferenz, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Kapazität, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg.-Nr.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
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
        <translation>Durchschn.-Geschw., km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Mittl. Drehzahl, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Höchstgeschw., km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Max. Drehzahl, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatur, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Gerätefamilie</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Anwendungsprotokoll</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Gerät wiederherstellen</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Anwendungsprotokoll ein-/ausblenden</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Programmaktualisierungen...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Begrenzer</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>FSR-Logger</translation>
    </message>
</context>
</TS>
