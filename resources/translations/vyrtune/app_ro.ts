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
        <source>The password was not accepted.</source>
        <translation>Parola nu a fost acceptată.</translation>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Set de setări al limitatorului:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Fără limite (doar telemetrie)</translation>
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
        <translation>Nume utilizator:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>Nr. înreg. utilizator (țară, număr):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Setare/resetare parolă utilizator</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>parolă:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>repetare:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Frecvența de actualizare a telemetriei (Hz):</translation>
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
        <translation>Înregistrator (doar pentru limitator-înregistrator în versiunile 1.0, 1.1, 1.2, 2.0, 3.5 și Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Frecvența de scriere a înregistratorului (Hz):</translation>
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
        <translation>Timp max. de scriere a înregistratorului:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Poli motor:</translation>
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
        <translation>Nivelul comparatorului senzorului de turație:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Cel mai jos (pentru distanță &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Mediu-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Mediu (recomandat)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Mediu+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Ridicat+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: controlul tobei de rezonanță</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>Intrarea 1 trebuie conectată la semnalul de accelerație de la receptor! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Mod servo PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Repetă Input2 cu încetinire într-un sens</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Control după turație cu decalaj dat de Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Sensul încetinirii:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Timp de încetinire, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Turație de control minimă:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min., ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Turație de control medie:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) med., ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Turație de control maximă:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) max., ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Mod de învățare (se dezactivează prin repornirea alimentării!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Starea modului de învățare:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Număr de magneți:</translation>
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
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Bootloader-ul raportează %1 octeți primiți, mai mult decât cei %2 octeți trimiși.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Bootloader-ul nu mai răspunde: niciun răspuns în %1 secunde.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Bootloader-ul a refuzat o cerere sau datele de firmware trimise.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Bootloader-ul nu a raportat firmware-ul pe care îl conține (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Bootloader-ul nu a putut face loc pentru obiectul de firmware (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Bootloader-ul a refuzat să confirme pachetele de firmware primite (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Bootloader-ul nu a acceptat pachetul init al firmware-ului (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Bootloader-ul nu a acceptat obiectul de firmware (eroare %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Bootloader-ul a dat un răspuns neașteptat în timp ce primea firmware-ul (eroare %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Firmware-ul a ajuns deteriorat la dispozitiv (sumă de control %1 în loc de %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Bootloader-ul nu a putut fi conectat în %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Bootloader-ul a păstrat datele de firmware ale altei actualizări și nu le-a șters pentru aceasta.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Salvează setările</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Parola și repetarea ei diferă. Nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Parola depășește %1 octeți. Nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Setările nu au fost salvate: %1. Dispozitivul le-a refuzat.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Setările nu au putut fi citite din nou: %1. Reconectați-vă la dispozitiv pentru a le modifica.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Setările nu au fost salvate: %1. Dispozitivul nu este conectat.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Setările implicite nu au fost încărcate: %1. Dispozitivul a refuzat comanda.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Setările implicite nu au fost încărcate: %1. Dispozitivul nu este conectat.</translation>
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
        <translation>Acționare motor: general</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Setări intrări PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Setări motor</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabel de avans</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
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
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Fișierul de firmware nu poate fi salvat, descărcați-l manual</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Fișierul de firmware este deteriorat, actualizarea nu este posibilă</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Selectați fișierul de firmware...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoire...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Recuperare:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperare</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selectare partiție date de inițializare</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creare partiție date de inițializare</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Setare mod PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Încărcare date de inițializare</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Verificare date de inițializare</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Executare actualizare de inițializare</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selectare partiție date principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creare partiție date principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Încărcare firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Verificare firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Executare actualizare firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Stare necunoscută: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Scanează din nou</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Oprește scanarea</translation>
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
        <translation>Selectați fișierul de actualizare a firmware-ului</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Eroare la încărcarea fișierului de actualizare a firmware-ului</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Dispozitivul a fost recuperat cu succes. Acum puteți închide această fereastră.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Bootloaderul a fost instalat. Firmware-ul principal al dispozitivului trebuie încă instalat: alegeți pachetul său și recuperați din nou dispozitivul.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Recuperare în curs</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Un dispozitiv este în curs de recuperare. Dacă închideți acum, rămâne în bootloader și nu funcționează până când firmware-ul său este instalat din nou.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Închide oricum</translation>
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
        <translation>Reîmprospătați informațiile despre actualizările de firmware pentru dispozitivele conectate?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Verifică întotdeauna la pornire</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Verifică o dată</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Actualizare firmware dispozitiv</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Este disponibilă o versiune mai nouă de firmware pentru acest dispozitiv.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Nu mai oferi actualizări</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Se descarcă firmware-ul… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Se descarcă firmware-ul… %1 din %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versiune hardware:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Firmware actual al limitatorului:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Firmware actual al ESC:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Firmware actual al bootloader-ului:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Data calibrării:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Starea actualizării</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Etapa actualizării</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Firmware principal</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Reîmprospătează informațiile</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Instalează din fișier local</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalează</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware bootloader</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware ESC</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selectare partiție date de inițializare</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creare partiție date de inițializare</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Setare mod PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Încărcare date de inițializare</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Verificare date de inițializare</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Executare actualizare de inițializare</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selectare partiție date principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creare partiție date principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Încărcare firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Verificare firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Executare actualizare firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Stare necunoscută: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Negăsit</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Selectați fișierul de actualizare a firmware-ului</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Eroare la încărcarea fișierului de actualizare a firmware-ului</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Firmware-ul a fost încărcat cu succes. Reconectați-vă la dispozitiv.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Dispozitiv: %1
Instalat: %2
Disponibil: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Dispozitivul nu a confirmat repornirea în bootloader în %1 secunde. Verificați dacă este conectat și încercați din nou.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Firmware-ul bootloader-ului a fost instalat. Nu a fost ales niciun firmware principal care să urmeze: instalați firmware-ul principal pentru a încheia actualizarea.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Se descarcă firmware-ul…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Se așteaptă repornirea dispozitivului în bootloader…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Se caută bootloader-ul…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Se trimite firmware-ul… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Actualizare de firmware în curs</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>O actualizare de firmware este în curs. Dacă închideți acum, dispozitivul rămâne în bootloader și nu funcționează până când firmware-ul său este instalat din nou.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Închide oricum</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Dispozitiv rămas în bootloader</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Dispozitivul rămâne în bootloader. Pentru a-l readuce, alegeți Instrumente &gt; Recuperare dispozitiv, selectați dispozitivul din listă și instalați pachetul de firmware.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Actualizarea de firmware nu s-a încheiat. Dispozitivul este în bootloader și nu funcționează până când firmware-ul său este instalat din nou.</translation>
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
        <translation>Salvează setările</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Încarcă setările implicite</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vizualizare telemetrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Înregistrator</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Setări generale &amp; înregistrator</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualizare firmware</translation>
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
        <translation>Conexiune:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stare:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durata cursei (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatură (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Turație:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Viteză:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Sateliți:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Accelerație:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Număr sesiune:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Rezervat 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Rezervat 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Rezervat 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Rezervat 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Rezervat 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Rezervat 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Rezervat 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nu se poate conecta la dispozitiv. Cod de eroare: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Conectat. Se citesc datele</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servicii descoperite</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rot/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitare încheiată</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitare activă</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Reducere treptată</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Cursă</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pregătit</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 a redirecționat către o adresă nepermisă</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 este prea lent</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 nu a trimis date timp de %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 a trimis mai mult de %2 octeți</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 a trimis mai multe date de antet decât este permis</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 a răspuns %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 a redirecționat de mai mult de %2 ori</translation>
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
        <translation>Setări limitator</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Numele setului de setări:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limită de energie (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Curent de pornire a contorizării energiei (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Durata cursei (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Limită de accelerație (după depășirea limitei) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Timp de reducere treptată (după depășirea limitei) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Durata limitării (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Resetare energie la deconectarea bateriei:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Control activ al energiei (AEC) (doar pentru versiunile 3.0 și 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Activare AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Consum max. la start (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Timp suplimentar (după expirarea cursei) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Factor de umplere min. la limitare (%):</translation>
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
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salvează setările</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Încarcă setările implicite</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vizualizare telemetrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Înregistrator</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Setări ESC</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Setări generale &amp; înregistrator</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Fără limite (doar telemetrie) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualizare firmware</translation>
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
        <translation>Conexiune:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stare:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limită de energie (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durata cursei (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Consum relativ de energie (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Curent mediu (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Curent (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Tensiune (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energie (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Putere:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Putere medie</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Putere raportată la viteză</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Capacitate (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatură (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Turație:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Viteză:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Sateliți:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Accelerație:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Avans:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Număr sesiune:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Rezervat 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Rezervat 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Rezervat 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Rezervat 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Rezervat 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Rezervat 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Rezervat 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nu se poate conecta la dispozitiv. Cod de eroare: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Conectat. Se citesc datele</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servicii descoperite</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rot/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitare încheiată</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitare activă</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Reducere treptată</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Cursă</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pregătit</translation>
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
        <translation>Trimite</translation>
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
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Citire oprită. Încercați din nou după ce dispozitivul este conectat.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>Cursa %1 nu se află pe dispozitiv.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>antetul jurnalului nu a sosit complet</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>au sosit doar %1 din %2 octeți</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>datele nu corespund sumei de control a dispozitivului</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>dispozitivul nu a trimis nimic timp de %1 secunde</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>conexiunea cu dispozitivul s-a pierdut</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>citirea a fost oprită</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>Cursa %1 anunță mai multe date decât poate păstra un logger.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>Cursa %1 nu este completă: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Ce a sosit se păstrează ca o cursă incompletă (fișier „x”).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>„Citește jurnalele noi” o citește din nou.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Citirea completă salvată anterior se păstrează; ce a sosit de această dată nu a fost salvat.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Exportul CSV al sesiunii %1 nu a putut fi scris în %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Jurnalul sesiunii %1 nu a putut fi salvat în %2:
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
        <translation>Citește conținutul dispozitivului</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Citește toate jurnalele</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Citește jurnalele noi</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Citește selecția</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Șterge jurnalele</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Exportă și în format CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Jurnale deja citite - conținutul dosarului</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Jurnale pe dispozitiv</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Viteza de citire a jurnalului: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Faceți clic pe „Citește conținutul dispozitivului”</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Viteza de citire a jurnalului: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Jurnal nesalvat</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Selectați dosarul jurnalelor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Oprire după cursa care se citește</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Oprire acum</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Oprire imediată; ce a sosit din această cursă se păstrează ca incomplet</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (nu este pe dispozitiv)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Citire încheiată: %1 din %2 curse citite, %3 eșuate, %4 necitite.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Citire încheiată: %1 din %2 curse citite, %3 eșuate, %4 necitite, %5 nu sunt pe dispozitiv.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Dispozitivul nu a putut fi interogat: nu este conectat.</translation>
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
        <translation>Acționare motor: general</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Tensiune BEC (V):</translation>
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
        <translation>Prag de întrerupere la tensiune (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Mod motor</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Factor de umplere</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Regulator de turație</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Setări de salvare</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Mod Anti carrot (valoarea FailSafe trebuie să fie sub zero!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Clipire LED la salvare:</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Sens de rotație:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Turații pe volt:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Poli:</translation>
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
        <translation>Setări senzor</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Decalaj inițial QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Sens QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Decalaj de fază:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Setări avans</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Mod avans:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Fix și boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabel și boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Valoare fixă a avansului (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Adaos max. de avans prin boost (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Introduceți parola...</translation>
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
        <translation>Canal de accelerație</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Poziție accelerație maximă (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Setează poziția curentă</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Poziție de oprire (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Poziție FailSafe (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Canal de avans</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Poziție avans maxim (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Poziție avans minim (ms): </translation>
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
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Discul este plin. Eliberați spațiu și citiți din nou jurnalul.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Nu aveți permisiunea de a scrie în dosarul %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Dosarul %1 nu există și nu poate fi creat.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Cota de disc este epuizată. Eliberați spațiu și citiți din nou jurnalul.</translation>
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
        <translation>Tabel de avans</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Curent, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensiune, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Valoare maximă a avansului:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Pas de creștere a curentului, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Pași de curent:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Pas de creștere a tensiunii:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Pași de tensiune:</translation>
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
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Jurnal nesalvat</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Se salvează jurnalele curselor; VyrTune se închide după ce sunt salvate.</translation>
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
