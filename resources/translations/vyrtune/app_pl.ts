<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Unikalny ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Stan baterii %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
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
        <translation>Zestaw ustawień</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Stan AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Zużycie energii</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Średni prąd, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Napięcie, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energia, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energia odniesienia, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Pojemność, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Unikalny ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Średnia prędkość, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Średnie obroty, obr/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Prędkość maks., km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Obroty maks., obr/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatura, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Rodzina urządzeń</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Dziennik aplikacji</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Przywróć urządzenie</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Pokaż/ukryj dziennik aplikacji</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aktualizacje aplikacji...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Ogranicznik</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Rejestrator FSR</translation>
    </message>
</context>
</TS>
