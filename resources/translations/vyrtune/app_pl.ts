<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Żądanie hasła</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Wprowadź hasło dostępu do ogranicznika</translation>
    </message>
    <message>
        <source>The password was not accepted.</source>
        <translation>Hasło nie zostało zaakceptowane.</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Hasło jest za długie. Mieści się najwyżej %1 bajtów; litery spoza podstawowego ASCII zajmują po dwa bajty lub więcej.</translation>
    </message>
</context>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Zestaw ustawień ogranicznika:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Bez limitów (tylko telemetria)</translation>
    </message>
    <message>
        <source>Mini Exp/Mono/Hydro 21Wh</source>
        <translation>Mini Exp/Mono/Hydro 21 Wh</translation>
    </message>
    <message>
        <source>Exp/Mono1/Hydro 60Wh</source>
        <translation>Exp/Mono1/Hydro 60 Wh</translation>
    </message>
    <message>
        <source>Mono2/Hydro2 120Wh</source>
        <translation>Mono2/Hydro2 120 Wh</translation>
    </message>
    <message>
        <source>VOD-A 180Wh</source>
        <translation>VOD-A 180 Wh</translation>
    </message>
    <message>
        <source>Mini VOD-A 42Wh</source>
        <translation>Mini VOD-A 42 Wh</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>Nr rej. użytkownika (kraj, numer):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Ustaw/zresetuj hasło użytkownika</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>hasło:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>powtórz:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Częstotliwość odświeżania telemetrii (Hz):</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Logger (Only for Limiter-Logger versions: 1.0, 1.1, 1.2, 2.0, 3.5 and Vyr FSR Logger)</source>
        <translation>Rejestrator (tylko dla ogranicznika-rejestratora w wersjach 1.0, 1.1, 1.2, 2.0, 3.5 i Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Częstotliwość zapisu rejestratora (Hz):</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Max logger write time:</source>
        <translation>Maks. czas zapisu rejestratora:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Bieguny silnika:</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>RPM sensor comparator level:</source>
        <translation>Poziom komparatora czujnika obrotów:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Najniższy (dla szczeliny &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Średni-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Średni (zalecany)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Średni+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Wysoki+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksymalny</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: sterowanie wydechem rezonansowym</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>Wejście 1 musi być podłączone do sygnału gazu z odbiornika! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Tryb serwa PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Powtarzaj Input2 ze spowolnieniem w jednym kierunku</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Sterowanie obrotami z przesunięciem przez Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Kierunek spowolnienia:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Czas spowolnienia, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Minimalne obroty sterowania:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min, ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Średnie obroty sterowania:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) śr., ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Maksymalne obroty sterowania:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) maks., ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Tryb uczenia (można wyłączyć, odłączając zasilanie!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Stan trybu uczenia:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Liczba magnesów:</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Nie można wyszukać bootloadera urządzenia: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Nie znaleziono bootloadera urządzenia.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Brak pakietu firmware do wysłania.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Połączenie z urządzeniem zostało utracone przed zakończeniem aktualizacji.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Błąd Bluetooth podczas aktualizacji firmware: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Urządzenie nie udostępnia usługi Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Bootloader nie ma punktu sterowania DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Punkt sterowania DFU bootloadera nie może wysyłać odpowiedzi.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Bootloader nie ma charakterystyki pakietów DFU.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Bootloader zgłasza odebranie %1 bajtów, więcej niż wysłane %2 bajtów.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Bootloader przestał odpowiadać: brak odpowiedzi w ciągu %1 sekund.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Bootloader odrzucił żądanie lub wysłane dane firmware.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Bootloader nie podał, jaki firmware zawiera (błąd %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Bootloader nie zdołał przygotować miejsca na obiekt firmware (błąd %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Bootloader odmówił potwierdzania odbieranych pakietów firmware (błąd %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Bootloader nie przyjął pakietu init firmware (błąd %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Bootloader nie przyjął obiektu firmware (błąd %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Bootloader udzielił nieoczekiwanej odpowiedzi podczas odbierania firmware (błąd %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Firmware dotarł do urządzenia uszkodzony (suma kontrolna %1 zamiast %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Nie udało się połączyć z bootloaderem w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Bootloader zachował dane firmware innej aktualizacji i nie wyczyścił ich dla tej.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Hasło i jego powtórzenie się różnią. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Hasło jest dłuższe niż %1 bajtów. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Ustawienia nie zostały zapisane: %1. Urządzenie je odrzuciło.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Nie udało się ponownie odczytać ustawień: %1. Połącz się ponownie z urządzeniem, aby je edytować.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Ustawienia nie zostały zapisane: %1. Urządzenie nie jest połączone.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Ustawienia domyślne nie zostały wczytane: %1. Urządzenie odrzuciło polecenie.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Ustawienia domyślne nie zostały wczytane: %1. Urządzenie nie jest połączone.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Napęd silnika: ogólne</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Ustawienia wejść PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Ustawienia silnika</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabela wyprzedzenia</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Nieprawidłowy format danych zdalnych.
Oczekiwano tablicy.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Nieprawidłowe dane zdalne. Nie otrzymano informacji o firmware</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Błąd wczytywania pliku firmware: %1</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Nie można zapisać pliku firmware, pobierz go ręcznie</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Plik firmware jest uszkodzony, aktualizacja niemożliwa</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Wybierz plik firmware...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Przywracanie:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Wybór partycji danych inicjalizacji</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Tworzenie partycji danych inicjalizacji</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Ustawianie trybu PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Wysyłanie danych inicjalizacji</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Sprawdzanie danych inicjalizacji</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Wykonywanie aktualizacji inicjalizacji</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Wybór głównej partycji danych</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Tworzenie głównej partycji danych</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Wysyłanie głównego firmware</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Sprawdzanie głównego firmware</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Wykonywanie aktualizacji firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Nieznany stan: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1dBi</source>
        <translation>%1 dBi</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Wybierz plik aktualizacji firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Błąd wczytywania pliku aktualizacji firmware</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Urządzenie zostało przywrócone. Możesz teraz zamknąć to okno.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Bootloader został zainstalowany. Główny firmware urządzenia trzeba jeszcze zainstalować: wybierz jego pakiet i ponownie przywróć urządzenie.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Trwa przywracanie</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Trwa przywracanie urządzenia. Jeśli zamkniesz teraz, pozostanie ono w bootloaderze i nie będzie działać, dopóki firmware nie zostanie ponownie zainstalowany.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Zamknij mimo to</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>Odświeżyć informacje o aktualizacjach firmware dla podłączonych urządzeń?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Zawsze sprawdzaj przy uruchomieniu</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Sprawdź raz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Aktualizacja firmware urządzenia</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Dla tego urządzenia dostępna jest nowsza wersja firmware.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Nie proponuj aktualizacji</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Pobieranie firmware… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Pobieranie firmware… %1 z %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Wersja sprzętu:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Bieżący firmware ogranicznika:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Bieżący firmware ESC:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Bieżący firmware bootloadera:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stan aktualizacji</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Etap aktualizacji</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Główny firmware</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Odśwież informacje</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Zainstaluj z pliku lokalnego</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware bootloadera</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware ESC</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Wybór partycji danych inicjalizacji</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Tworzenie partycji danych inicjalizacji</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Ustawianie trybu PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Wysyłanie danych inicjalizacji</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Sprawdzanie danych inicjalizacji</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Wykonywanie aktualizacji inicjalizacji</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Wybór głównej partycji danych</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Tworzenie głównej partycji danych</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Wysyłanie głównego firmware</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Sprawdzanie głównego firmware</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Wykonywanie aktualizacji firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Nieznany stan: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Wybierz plik aktualizacji firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Błąd wczytywania pliku aktualizacji firmware</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Firmware został wgrany. Połącz się ponownie z urządzeniem.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Urządzenie: %1
Zainstalowano: %2
Dostępne: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Urządzenie nie potwierdziło ponownego uruchomienia w bootloaderze w ciągu %1 sekund. Sprawdź, czy jest połączone, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Firmware bootloadera został zainstalowany. Nie wybrano głównego firmware do zainstalowania po nim: zainstaluj główny firmware, aby zakończyć aktualizację.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Pobieranie firmware…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Oczekiwanie na ponowne uruchomienie urządzenia w bootloaderze…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Wyszukiwanie bootloadera…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Wysyłanie firmware… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Trwa aktualizacja firmware</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Trwa aktualizacja firmware. Jeśli zamkniesz teraz, urządzenie pozostanie w bootloaderze i nie będzie działać, dopóki firmware nie zostanie ponownie zainstalowany.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Zamknij mimo to</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Urządzenie pozostało w bootloaderze</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Urządzenie pozostaje w bootloaderze. Aby je przywrócić, wybierz Narzędzia &gt; Przywróć urządzenie, wskaż urządzenie na liście i zainstaluj pakiet firmware.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Aktualizacja firmware nie została ukończona. Urządzenie jest w bootloaderze i nie będzie działać, dopóki firmware nie zostanie ponownie zainstalowany.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Wczytaj ustawienia domyślne</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Widok telemetrii</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Ustawienia ogólne &amp; rejestrator</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Połączenie:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Czas wyścigu (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obroty:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelity:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gaz:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numer sesji:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Zarezerwowane 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Zarezerwowane 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Zarezerwowane 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Zarezerwowane 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Zarezerwowane 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Zarezerwowane 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Zarezerwowane 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nie można połączyć się z urządzeniem. Kod błędu: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Połączono. Odczyt danych</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Wykryto usługi</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 obr/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Ograniczanie zakończone</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Ograniczanie aktywne</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Stopniowe zmniejszanie</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wyścig</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 przekierował na niedozwolony adres</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 działa zbyt wolno</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 nie wysłał danych przez %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 wysłał więcej niż %2 bajtów</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 wysłał więcej danych nagłówków, niż jest dozwolone</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 odpowiedział: %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 przekierował więcej niż %2 razy</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Ustawienia ogranicznika</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Nazwa zestawu ustawień:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limit energii (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Prąd rozpoczęcia liczenia energii (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Czas wyścigu (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;godz.&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Ograniczenie gazu (po przekroczeniu limitu) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Czas stopniowego zmniejszania (po przekroczeniu limitu) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Czas ograniczenia (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Zerowanie energii po odłączeniu akumulatora:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Aktywna kontrola energii (AEC) (tylko dla wersji 3.0 i 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Włącz AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Maks. zużycie na starcie (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Czas dodatkowy (po upływie czasu wyścigu) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Min. wypełnienie przy ograniczeniu (%):</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Odwrócona polaryzacja napięcia!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Błąd kalibracji</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Odwrócony kierunek prądu!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Błąd autotestu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Skalibrowano: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Przepięcie na starcie!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Zbyt niskie napięcie na końcu!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>PRZEWÓD SYGNAŁOWY ESC ŹLE PODŁĄCZONY!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>PRZERWANY CZERWONY PRZEWÓD!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wyścig</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Bez limitów!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Tylko do testów!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Tryb użytkownika 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Tryb użytkownika 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Tryb użytkownika 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Tryb użytkownika 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Tryb użytkownika 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Tryb użytkownika 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Tryb użytkownika 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Tryb użytkownika 8</translation>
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
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Nie udało się połączyć z urządzeniem. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Wczytaj ustawienia domyślne</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Widok telemetrii</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Ustawienia ESC</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Ustawienia ogólne &amp; rejestrator</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Bez limitów (tylko telemetria) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Połączenie:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limit energii (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Czas wyścigu (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Względne zużycie energii (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Średni prąd (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Prąd (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Napięcie (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energia (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Moc:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Średnia moc</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Moc do prędkości</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Pojemność (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obroty:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelity:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gaz:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Wyprzedzenie:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numer sesji:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Zarezerwowane 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Zarezerwowane 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Zarezerwowane 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Zarezerwowane 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Zarezerwowane 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Zarezerwowane 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Zarezerwowane 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nie można połączyć się z urządzeniem. Kod błędu: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Połączono. Odczyt danych</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Wykryto usługi</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 obr/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Ograniczanie zakończone</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Ograniczanie aktywne</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Stopniowe zmniejszanie</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wyścig</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Współrzędne:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Zestaw ustawień:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Bieguny silnika:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energia odniesienia:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Częstotliwość dziennika:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Wersja sprzętu:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Wersja bootloadera:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Wersja firmware ESC:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Błąd odczytu pliku dziennika</translation>
    </message>
</context>
<context>
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Odczyt zatrzymany. Spróbuj ponownie po połączeniu urządzenia.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>Wyścigu %1 nie ma na urządzeniu.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>nagłówek logu nie dotarł w całości</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>dotarło tylko %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>dane nie zgadzają się z sumą kontrolną urządzenia</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>urządzenie nic nie wysłało przez %1 sekund</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>utracono połączenie z urządzeniem</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>odczyt został zatrzymany</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>Wyścig %1 zapowiada więcej danych, niż rejestrator może pomieścić.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>Wyścig %1 nie jest kompletny: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Odebrane dane zachowano jako niekompletny wyścig (plik „x”).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>„Odczytaj nowe dzienniki” odczyta go ponownie.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Zachowano wcześniej zapisany pełny odczyt; dane odebrane tym razem nie zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Nie udało się zapisać eksportu CSV sesji %1 do %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Nie udało się zapisać dziennika sesji %1 w %2:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Odczytaj zawartość urządzenia</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Odczytaj wszystkie dzienniki</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Odczytaj nowe dzienniki</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Odczytaj zaznaczone</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Wyczyść dzienniki</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Dodatkowo eksportuj do CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Dzienniki już odczytane - zawartość folderu</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Dzienniki na urządzeniu</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Szybkość odczytu dziennika: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Kliknij „Odczytaj zawartość urządzenia”</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Szybkość odczytu dziennika: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Dziennik nie został zapisany</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Wybierz folder dzienników</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Zatrzymaj po odczytywanym wyścigu</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Zatrzymaj teraz</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Zatrzymaj od razu; odebrana część wyścigu zostanie zachowana jako niekompletna</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (brak na urządzeniu)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Odczyt zakończony: odczytano %1 z %2 wyścigów, nieudane: %3, nieodczytane: %4.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Odczyt zakończony: odczytano %1 z %2 wyścigów, nieudane: %3, nieodczytane: %4, brak na urządzeniu: %5.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Nie można było wysłać zapytania do urządzenia: nie jest połączone.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Napęd silnika: ogólne</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Napięcie BEC (V):</translation>
    </message>
    <message>
        <source>5V</source>
        <translation>5 V</translation>
    </message>
    <message>
        <source>6V</source>
        <translation>6 V</translation>
    </message>
    <message>
        <source>7.4V</source>
        <translation>7,4 V</translation>
    </message>
    <message>
        <source>8.4V</source>
        <translation>8,4 V</translation>
    </message>
    <message>
        <source>MaxRefDuty:</source>
        <translation>MaxRefDuty:</translation>
    </message>
    <message>
        <source>MaxRefRPM:</source>
        <translation>MaxRefRPM:</translation>
    </message>
    <message>
        <source>MaxRefPhCurr (A):</source>
        <translation>MaxRefPhCurr (A):</translation>
    </message>
    <message>
        <source>MaxRefDCCurr (A):</source>
        <translation>MaxRefDCCurr (A):</translation>
    </message>
    <message>
        <source>MaxRefDcPower (W):</source>
        <translation>MaxRefDcPower (W):</translation>
    </message>
    <message>
        <source>Voltage cutoff treshold (V):</source>
        <translation>Próg odcięcia napięcia (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Tryb silnika</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Regulator obrotów</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Ustawienia ratunkowe</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Tryb Anti carrot (wartość FailSafe musi być poniżej zera!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Miganie diody ratunkowej:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Kierunek obrotów:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrotny</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Obroty na wolt:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Bieguny:</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Sensor settings</source>
        <translation>Ustawienia czujnika</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Przesunięcie początkowe QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Kierunek QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Przesunięcie fazy:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Ustawienia wyprzedzenia</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Tryb wyprzedzenia:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stały</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Stały i boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabela i boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Stała wartość wyprzedzenia (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Maks. dodatek wyprzedzenia boost (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Wprowadź hasło...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Kanał gazu</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Pozycja pełnego gazu (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Ustaw bieżącą pozycję</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Pozycja zatrzymania (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Pozycja FailSafe (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Kanał wyprzedzenia</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Pozycja maks. wyprzedzenia (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Pozycja min. wyprzedzenia (ms): </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>BezDaty</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Nazwa pliku wychodzi poza folder dzienników</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Dysk jest pełny. Zwolnij miejsce i odczytaj log ponownie.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Brak uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Folder %1 nie istnieje i nie można go utworzyć.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Limit miejsca na dysku został wyczerpany. Zwolnij miejsce i odczytaj log ponownie.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabela wyprzedzenia</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Prąd, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Napięcie, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Maks. wartość wyprzedzenia:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Krok wzrostu prądu, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Kroki prądu:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Krok wzrostu napięcia:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Kroki napięcia:</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Druga aplikacja już sprawdza lub pobiera aktualizację.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatyczne aktualizacje wymagają zapisywalnego pliku AppImage. Przenieś go do własnego folderu i uruchom stamtąd.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aktualizacja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Nie można utworzyć pliku blokady aktualizacji obok pliku AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Dostępna: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Przygotowywanie pobierania...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Pobieranie aktualizacji (%1 z %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Pobieranie zostało przerwane. Możesz spróbować ponownie później.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Aktualizacja jest gotowa. Uruchom ponownie, aby ją zainstalować.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Przed aktualizacją aplikacji zakończ operacje na urządzeniach i rozłącz je.</translation>
    </message>
</context>
<context>
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Dziennik nie został zapisany</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Zapisywanie dzienników wyścigów; VyrTune zamknie się po ich zapisaniu.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Sprawdź, czy jest nowa wersja aplikacji.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Automatycznie pobieraj aktualizacje</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Przed ponownym uruchomieniem zamknij drugą aplikację i zakończ wszystkie operacje na urządzeniach. Ustawienia i dzienniki zostaną zachowane.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Zaktualizuj i uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
</TS>
