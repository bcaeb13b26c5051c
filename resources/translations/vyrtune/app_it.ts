<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N. reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Stato batteria %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Set impostazioni</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Stato AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Consumo energia</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Corrente media, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensione, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energia, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energia di rif., Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacità, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N. reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Velocità media, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Giri medi, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Velocità massima, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Giri massimi, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatura, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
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
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Famiglia di dispositivi</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Mostra/nascondi il log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aggiornamenti dell&apos;applicazione...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitatore</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Logger FSR</translation>
    </message>
</context>
</TS>
