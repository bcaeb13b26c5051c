<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Jedinečné ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg. číslo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Stav baterie %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Sada nastavení</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Stav AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Spotřeba energie</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Průměrný proud, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Napětí, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energie, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Referenční energie, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Kapacita, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Jedinečné ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Reg. číslo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Průměrná rychlost, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Průměrné otáčky, ot/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Max. rychlost, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Max. otáčky, ot/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Teplota, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Skener</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Rodina zařízení</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Protokol aplikace</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Obnovit zařízení</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Zobrazit/skrýt protokol aplikace</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aktualizace aplikace...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Omezovač</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Záznamník FSR</translation>
    </message>
</context>
</TS>
