<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Solicitare parolă</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Introduceți parola de acces a limitatorului</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Parola este prea lungă. Încap cel mult %1 octeți; literele din afara ASCII simplu ocupă fiecare doi sau mai mulți octeți.</translation>
    </message>
</context>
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
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Nu se poate căuta bootloader-ul dispozitivului: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Bootloader-ul dispozitivului nu a fost găsit.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Nu există niciun pachet de firmware de trimis.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Conexiunea cu dispozitivul s-a pierdut înainte de finalizarea actualizării.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Eroare Bluetooth în timpul actualizării firmware-ului: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Dispozitivul nu oferă serviciul Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>Bootloader-ul a refuzat o cerere Bluetooth (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Bootloader-ul nu are punct de control DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Punctul de control DFU al bootloader-ului nu poate trimite răspunsuri.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Bootloader-ul nu are caracteristica pentru pachete DFU.</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Răspuns incomplet de la bootloader: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>Bootloader-ul a refuzat cererea %1 cu rezultatul %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>Bootloader-ul a refuzat cererea %1 cu eroarea extinsă %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Bootloader-ul raportează %1 octeți primiți, mai mult decât cei %2 octeți trimiși.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>Lista de firmware depășește %1 octeți</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Format incorect al datelor de la distanță.
Se aștepta o matrice.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Date de la distanță incorecte. Nu s-au primit informații despre firmware</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Eroare la încărcarea fișierului de firmware: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>fișierul depășește %1 octeți</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Fișierul de firmware nu poate fi salvat, descărcați-l manual</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Fișierul de firmware este deteriorat, actualizarea nu este posibilă</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Tensiune inversată!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Eroare de calibrare</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Curent inversat!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Eroare la autotest</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Calibrat: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Supratensiune la start!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Subtensiune la final!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>CABLUL DE SEMNAL AL ESC ESTE CONECTAT GREȘIT!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>FIRUL ROȘU ESTE ÎNTRERUPT!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitat</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Cursă</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pregătit</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Neacceptat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activ</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Fără limite!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Doar pentru test!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Mod utilizator 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Mod utilizator 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Mod utilizator 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Mod utilizator 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Mod utilizator 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Mod utilizator 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Mod utilizator 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Mod utilizator 8</translation>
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
        <translation>Eroare de conexiune</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Conectarea la dispozitiv a eșuat. Încercați din nou.</translation>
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
        <translation>Creat la:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizator:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordonate:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Set de setări:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Poli motor:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energie de referință:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Frecvența jurnalului:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versiune hardware:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versiune firmware:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Versiune bootloader:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Versiune firmware ESC:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Eroare la citirea fișierului jurnal</translation>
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
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>FărăDată</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Numele fișierului iese din dosarul jurnalelor</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nu se poate crea dosarul %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Cealaltă aplicație caută sau descarcă deja o actualizare.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Actualizările automate necesită un AppImage care poate fi scris. Mutați-l într-un dosar care vă aparține și porniți-l de acolo.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Actualizarea a eșuat: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Nu se poate crea fișierul de blocare a actualizării lângă AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Se caută actualizări...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Aveți cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Disponibil: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Se pregătește descărcarea...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Se descarcă actualizarea (%1 din %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Descărcarea a fost întreruptă. Puteți reîncerca mai târziu.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Actualizarea este pregătită. Reporniți pentru a o instala.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Actualizări ale aplicației</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Finalizați operațiile cu dispozitivele și deconectați-le înainte de a actualiza aplicațiile.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Actualizări ale aplicației</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Căutați o versiune nouă a aplicației.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Caută automat actualizări</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Descarcă automat actualizările</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Înainte de repornire, închideți cealaltă aplicație și finalizați toate operațiile cu dispozitivele. Setările și jurnalele vor fi păstrate.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifică acum</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descarcă actualizarea</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Actualizează și repornește</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
</context>
</TS>
