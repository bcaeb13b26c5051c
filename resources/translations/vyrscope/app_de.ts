<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>%1 kann nicht angezeigt werden: Die Datei enthält mehr als %2 Werte, mehr als dieser Computer darstellen kann.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>%1 kann nicht angezeigt werden: Die Daten der Datei sind beschädigt.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Einstellungssatz</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Programmaktualisierungen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Bitte Protokolldatei auswählen</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (unvollständiges Rennen)</translation>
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
