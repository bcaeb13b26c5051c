<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Passwortabfrage</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Bitte das Zugangspasswort des Begrenzers eingeben</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Das Passwort ist zu lang. Es passen höchstens %1 Byte; Buchstaben außerhalb von einfachem ASCII belegen je zwei oder mehr Byte.</translation>
    </message>
</context>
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
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Suche nach dem Bootloader des Geräts nicht möglich: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Der Bootloader des Geräts wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Kein Firmwarepaket zum Senden vorhanden.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Die Verbindung zum Gerät ging verloren, bevor die Aktualisierung abgeschlossen war.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Bluetooth-Fehler während der Firmwareaktualisierung: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Das Gerät bietet keinen Secure-DFU-Dienst an.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>Der Bootloader hat eine Bluetooth-Anfrage abgelehnt (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Der Bootloader hat keinen DFU-Steuerpunkt.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Der DFU-Steuerpunkt des Bootloaders kann keine Antworten senden.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Der Bootloader hat keine DFU-Paket-Charakteristik.</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Unvollständige Antwort vom Bootloader: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>Der Bootloader hat die Anfrage %1 mit dem Ergebnis %2 abgelehnt.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>Der Bootloader hat die Anfrage %1 mit dem erweiterten Fehler %2 abgelehnt.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Der Bootloader meldet %1 empfangene Byte, mehr als die %2 gesendeten Byte.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>Die Firmwareliste ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Falsches Format der Serverdaten.
Array erwartet.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Fehlerhafte Serverdaten. Keine Firmwareinformationen empfangen</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Fehler beim Laden der Firmwaredatei: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Die Firmwaredatei kann nicht gespeichert werden, bitte laden Sie sie manuell herunter</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Firmwaredatei beschädigt, Aktualisierung nicht möglich</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Spannung verpolt!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Strom verpolt!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Selbsttestfehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Kalibriert: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Überspannung beim Start!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Unterspannung am Ende!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>SIGNALKABEL DES REGLERS FALSCH ANGESCHLOSSEN!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>ROTES KABEL UNTERBROCHEN!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Keine Begrenzung!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Nur zum Testen!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Benutzermodus 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Benutzermodus 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Benutzermodus 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Benutzermodus 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Benutzermodus 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Benutzermodus 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Benutzermodus 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Benutzermodus 8</translation>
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
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Verbindung zum Gerät fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Einstellungssatz:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Motorpole:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energiereferenz:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Protokollfrequenz:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Hardwareversion:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Bootloader-Version:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>ESC-Firmwareversion:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Fehler beim Lesen der Protokolldatei</translation>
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
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>OhneDatum</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Der Dateiname führt aus dem Protokollordner heraus</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Die andere Anwendung sucht bereits nach einer Aktualisierung oder lädt sie herunter.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatische Aktualisierungen erfordern ein beschreibbares AppImage. Verschieben Sie es in einen eigenen Ordner und starten Sie es dort.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aktualisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Die Sperrdatei für die Aktualisierung kann neben dem AppImage nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Verfügbar: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Download wird vorbereitet...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Aktualisierung wird heruntergeladen (%1 von %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Der Download wurde unterbrochen. Sie können es später erneut versuchen.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Die Aktualisierung ist bereit. Starten Sie neu, um sie zu installieren.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Programmaktualisierungen</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Beenden Sie vor der Aktualisierung der Anwendungen alle Gerätevorgänge und trennen Sie die Geräte.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Programmaktualisierungen</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Nach einer neuen Programmversion suchen.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Aktualisierungen automatisch herunterladen</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Schließen Sie vor dem Neustart die andere Anwendung und beenden Sie alle Gerätevorgänge. Einstellungen und Protokolle bleiben erhalten.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Aktualisieren und neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
</TS>
