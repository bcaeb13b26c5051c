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
        <source>The password was not accepted.</source>
        <translation>Das Passwort wurde nicht akzeptiert.</translation>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Einstellungssatz des Begrenzers:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Keine Begrenzung (nur Telemetrie)</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>Reg.-Nr. des Benutzers (Land, Nummer):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Benutzerpasswort setzen/zurücksetzen</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Telemetrie-Aktualisierungsrate (Hz):</translation>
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
        <translation>Logger (nur für Begrenzer-Logger der Versionen 1.0, 1.1, 1.2, 2.0, 3.5 und Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Schreibrate des Loggers (Hz):</translation>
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
        <translation>Max. Schreibdauer des Loggers:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Motorpole:</translation>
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
        <translation>Komparatorschwelle des Drehzahlsensors:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Am niedrigsten (für Abstand &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Mittel-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Mittel (empfohlen)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Mittel+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Hoch+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: Resonanzrohrsteuerung</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>Eingang 1 muss mit dem Gassignal des Empfängers verbunden sein! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Servomodus PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Input2 wiederholen, in einer Richtung verlangsamt</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Steuerung nach Drehzahl mit Versatz durch Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Verlangsamungsrichtung:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Verlangsamungszeit, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Steuerdrehzahl Minimum:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min, ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Steuerdrehzahl Mitte:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) Mitte, ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Steuerdrehzahl Maximum:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) max, ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Lernmodus (lässt sich durch Aus- und Einschalten beenden!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Status des Lernmodus:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Anzahl der Magnete:</translation>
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
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Der Bootloader meldet %1 empfangene Byte, mehr als die %2 gesendeten Byte.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Der Bootloader antwortet nicht mehr: keine Antwort innerhalb von %1 Sekunden.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Der Bootloader hat eine Anfrage oder die gesendeten Firmwaredaten abgelehnt.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Der Bootloader hat nicht gemeldet, welche Firmware er enthält (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Der Bootloader konnte keinen Platz für das Firmwareobjekt schaffen (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Der Bootloader lehnt es ab, die empfangenen Firmwarepakete zu bestätigen (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Der Bootloader hat das Init-Paket der Firmware nicht angenommen (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Der Bootloader hat das Firmwareobjekt nicht angenommen (Fehler %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Der Bootloader hat beim Empfang der Firmware unerwartet geantwortet (Fehler %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Die Firmware ist beschädigt am Gerät angekommen (Prüfsumme %1 statt %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Der Bootloader konnte nicht innerhalb von %1 s verbunden werden.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Der Bootloader hat Firmware-Daten einer anderen Aktualisierung behalten und für diese nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Passwort und Wiederholung stimmen nicht überein. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Das Passwort ist länger als %1 Byte. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1. Das Gerät hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Die Einstellungen konnten nicht erneut gelesen werden: %1. Verbinden Sie sich erneut mit dem Gerät, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1. Das Gerät ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Die Standardeinstellungen wurden nicht geladen: %1. Das Gerät hat den Befehl abgelehnt.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Die Standardeinstellungen wurden nicht geladen: %1. Das Gerät ist nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Antrieb allgemein</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Einstellungen der PPM-Eingänge</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Motoreinstellungen</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Timing-Tabelle</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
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
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Die Firmwaredatei kann nicht gespeichert werden, bitte laden Sie sie manuell herunter</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Firmwaredatei beschädigt, Aktualisierung nicht möglich</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Firmwaredatei auswählen...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Wiederherstellung:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Init-Datenbereich auswählen</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Init-Datenbereich anlegen</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>PRN-Modus setzen</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Init-Daten übertragen</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Init-Daten prüfen</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Init-Aktualisierung ausführen</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Hauptdatenbereich auswählen</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Hauptdatenbereich anlegen</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Hauptfirmware übertragen</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Hauptfirmware prüfen</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Firmwareaktualisierung ausführen</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Unbekannter Zustand: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Suche beenden</translation>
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
        <translation>Bitte Firmware-Aktualisierungsdatei auswählen</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Fehler beim Laden der Firmware-Aktualisierungsdatei</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Das Gerät wurde erfolgreich wiederhergestellt. Sie können dieses Fenster jetzt schließen.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Der Bootloader wurde installiert. Die Hauptfirmware des Geräts muss noch installiert werden: Wählen Sie ihr Paket und stellen Sie das Gerät erneut wieder her.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Wiederherstellung läuft</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Ein Gerät wird wiederhergestellt. Wenn Sie jetzt schließen, bleibt es im Bootloader und funktioniert nicht, bis seine Firmware erneut installiert wird.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>Informationen zu Firmwareaktualisierungen für verbundene Geräte abrufen?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Beim Start immer prüfen</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Einmal prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Firmwareaktualisierung des Geräts</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Für dieses Gerät ist eine neuere Firmwareversion verfügbar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Keine Aktualisierungen anbieten</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Firmware wird heruntergeladen… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Firmware wird heruntergeladen… %1 von %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Hardwareversion:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Aktuelle Begrenzer-Firmware:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Aktuelle ESC-Firmware:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Aktuelle Bootloader-Firmware:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Aktualisierungsstatus</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Aktualisierungsschritt</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmwareaktualisierung</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Hauptfirmware</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Informationen aktualisieren</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Aus lokaler Datei installieren</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Bootloader-Firmware</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>ESC-Firmware</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Init-Datenbereich auswählen</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Init-Datenbereich anlegen</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>PRN-Modus setzen</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Init-Daten übertragen</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Init-Daten prüfen</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Init-Aktualisierung ausführen</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Hauptdatenbereich auswählen</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Hauptdatenbereich anlegen</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Hauptfirmware übertragen</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Hauptfirmware prüfen</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Firmwareaktualisierung ausführen</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Unbekannter Zustand: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Bitte Firmware-Aktualisierungsdatei auswählen</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Fehler beim Laden der Firmware-Aktualisierungsdatei</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Die Firmware wurde erfolgreich übertragen. Bitte erneut mit dem Gerät verbinden.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Gerät: %1
Installiert: %2
Verfügbar: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Das Gerät hat den Neustart in den Bootloader nicht innerhalb von %1 Sekunden bestätigt. Prüfen Sie, ob es verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Die Bootloader-Firmware wurde installiert. Es wurde keine Hauptfirmware für danach gewählt: Installieren Sie die Hauptfirmware, um das Update abzuschließen.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Firmware wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Warten, bis das Gerät in den Bootloader neu startet…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Bootloader wird gesucht…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Firmware wird übertragen… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Firmware-Aktualisierung läuft</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Eine Firmware-Aktualisierung läuft. Wenn Sie jetzt schließen, bleibt das Gerät im Bootloader und funktioniert nicht, bis seine Firmware erneut installiert wird.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Gerät bleibt im Bootloader</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Das Gerät bleibt im Bootloader. Um es zurückzuholen, wählen Sie Extras &gt; Gerät wiederherstellen, wählen Sie das Gerät in der Liste und installieren Sie das Firmware-Paket.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Die Firmware-Aktualisierung wurde nicht abgeschlossen. Das Gerät ist im Bootloader und funktioniert nicht, bis seine Firmware erneut installiert wird.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Telemetrieansicht</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Allgemeine &amp; Logger-Einstellungen</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmwareaktualisierung</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Rennzeit (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatur (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelliten:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gas:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Sitzungsnummer:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Reserviert 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Reserviert 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Reserviert 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Reserviert 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Reserviert 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Reserviert 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Reserviert 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Verbindung zum Gerät nicht möglich. Fehlercode: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Verbunden. Daten werden gelesen</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Dienste gefunden</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Begrenzung abgeschlossen</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Begrenzung aktiv</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Absenkung</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 hat auf eine nicht erlaubte Adresse umgeleitet</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 ist zu langsam</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 hat %2 s lang keine Daten gesendet</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 hat mehr als %2 Byte gesendet</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 hat mehr Kopfdaten gesendet als erlaubt</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 antwortete %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 hat mehr als %2-mal umgeleitet</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Begrenzereinstellungen</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Name des Einstellungssatzes:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Energielimit (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Strom für Beginn der Energiezählung (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Rennzeit (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Gasbegrenzung (nach Erreichen des Limits) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Absenkzeit (nach Erreichen des Limits) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Begrenzungsdauer (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Energie beim Abklemmen des Akkus zurücksetzen:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Aktive Energiekontrolle (AEC) (nur für Versionen 3.0 und 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>AEC aktivieren:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Max. Verbrauch beim Start (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Zusatzzeit (nach Ablauf der Rennzeit) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Min. Tastgrad bei Begrenzung (%):</translation>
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
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Telemetrieansicht</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>ESC-Einstellungen</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Allgemeine &amp; Logger-Einstellungen</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Keine Begrenzung (nur Telemetrie) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmwareaktualisierung</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Energielimit (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Rennzeit (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Relativer Energieverbrauch (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Mittlerer Strom (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Strom (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Spannung (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energie (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Mittl. Leistung</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Leistung pro Geschwindigkeit</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Kapazität (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatur (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelliten:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gas:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Timing:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Sitzungsnummer:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Reserviert 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Reserviert 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Reserviert 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Reserviert 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Reserviert 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Reserviert 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Reserviert 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Verbindung zum Gerät nicht möglich. Fehlercode: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Verbunden. Daten werden gelesen</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Dienste gefunden</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Begrenzung abgeschlossen</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Begrenzung aktiv</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Absenkung</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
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
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Lesen angehalten. Versuchen Sie es erneut, sobald das Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>Rennen %1 ist nicht auf dem Gerät.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>der Protokollkopf kam nicht vollständig an</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>nur %1 von %2 Bytes kamen an</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>die Daten passen nicht zur Prüfsumme des Geräts</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>das Gerät hat %1 Sekunden lang nichts gesendet</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>die Verbindung zum Gerät ist abgebrochen</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>das Lesen wurde angehalten</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>Rennen %1 kündigt mehr Daten an, als ein Logger speichern kann.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>Rennen %1 ist nicht vollständig: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Was angekommen ist, bleibt als unvollständiges Rennen erhalten („x“-Datei).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Davon wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>„Neue Protokolle lesen“ liest es erneut.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Die früher gespeicherte vollständige Lesung bleibt erhalten; was diesmal angekommen ist, wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Der CSV-Export der Sitzung %1 konnte nicht nach %2 geschrieben werden:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Das Protokoll der Sitzung %1 konnte nicht in %2 gespeichert werden:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Inhalt des Geräts lesen</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Alle Protokolle lesen</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Neue Protokolle lesen</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Auswahl lesen</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Protokolle löschen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Zusätzlich als CSV exportieren</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Bereits gelesene Protokolle – Inhalt des Ordners</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Protokolle auf dem Gerät</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Lesegeschwindigkeit: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Auf „Inhalt des Geräts lesen“ klicken</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Lesegeschwindigkeit: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Protokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Protokollordner auswählen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Nach dem gerade gelesenen Rennen anhalten</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Sofort anhalten</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Sofort anhalten; was von diesem Rennen angekommen ist, bleibt als unvollständig erhalten</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (nicht auf dem Gerät)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Lesen beendet: %1 von %2 Rennen gelesen, %3 fehlgeschlagen, %4 nicht gelesen.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Lesen beendet: %1 von %2 Rennen gelesen, %3 fehlgeschlagen, %4 nicht gelesen, %5 nicht auf dem Gerät.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Das Gerät konnte nicht abgefragt werden: Es ist nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Antrieb allgemein</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>BEC-Spannung (V):</translation>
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
        <translation>Abschaltschwelle Spannung (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Motormodus</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Tastgrad</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Bergungseinstellungen</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Anti-carrot-Modus (FailSafe-Wert muss unter null liegen!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>LED-Blinken bei Bergung:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Drehrichtung:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Drehzahl pro Volt:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Pole:</translation>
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
        <translation>Sensoreinstellungen</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>QEP-Anfangsversatz:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>QEP-Richtung:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Phasenversatz:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Timing-Einstellungen</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Timing-Modus:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Fest und Boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabelle und Boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Fester Timing-Wert (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Max. Boost-Zusatz zum Timing (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Passwort eingeben...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Gaskanal</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Vollgasposition (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Aktuelle Position übernehmen</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Stoppposition (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>FailSafe-Position (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Timing-Kanal</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Position max. Timing (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Position min. Timing (ms): </translation>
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
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei und lesen Sie das Protokoll erneut.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Sie haben keine Berechtigung, in den Ordner %1 zu schreiben.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Der Ordner %1 existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht. Geben Sie Speicherplatz frei und lesen Sie das Protokoll erneut.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Timing-Tabelle</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Strom, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Spannung, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Max. Timing-Wert:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Schrittweite Strom, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Stromschritte:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Schrittweite Spannung:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Spannungsschritte:</translation>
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
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Protokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Rennprotokolle werden gespeichert; VyrTune wird geschlossen, sobald sie gespeichert sind.</translation>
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
