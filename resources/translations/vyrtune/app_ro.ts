<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID unic</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Nr. înreg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Stare baterie %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificare</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Set de setări</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Stare AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Consum energie</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Curent mediu, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensiune, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energie, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energie de ref., Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacitate, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versiune hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID unic</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Nr. înreg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Viteză medie, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Turație medie, rot/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Viteză maximă, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Turație maximă, rot/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatură, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Sateliți</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versiune hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Familie de dispozitive</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Jurnalul aplicației</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Recuperare dispozitiv</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Afișează/ascunde jurnalul aplicației</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Actualizări ale aplicației...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitator</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Înregistrator FSR</translation>
    </message>
</context>
</TS>
