<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Žádost o heslo</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Zadejte přístupové heslo omezovače</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Heslo je příliš dlouhé. Vejde se nejvýše %1 bajtů; písmena mimo základní ASCII zabírají každé dva nebo více bajtů.</translation>
    </message>
</context>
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
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Nelze vyhledat zavaděč zařízení: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Zavaděč zařízení nebyl nalezen.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Žádný balíček firmwaru k odeslání.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Spojení se zařízením bylo ztraceno před dokončením aktualizace.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Chyba Bluetooth během aktualizace firmwaru: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Zařízení nenabízí službu Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>Zavaděč odmítl požadavek Bluetooth (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Zavaděč nemá řídicí bod DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Řídicí bod DFU zavaděče nemůže odesílat odpovědi.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Zavaděč nemá charakteristiku paketů DFU.</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Neúplná odpověď zavaděče: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>Zavaděč odmítl požadavek %1 s výsledkem %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>Zavaděč odmítl požadavek %1 s rozšířenou chybou %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Zavaděč hlásí %1 přijatých bajtů, více než odeslaných %2 bajtů.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>Seznam firmwarů je větší než %1 bajtů</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Nesprávný formát vzdálených dat.
Očekává se pole.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Nesprávná vzdálená data. Nebyly přijaty informace o firmwaru</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Chyba při načítání souboru firmwaru: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>soubor je větší než %1 bajtů</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Soubor firmwaru nelze uložit, stáhněte jej prosím ručně</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Soubor firmwaru je poškozený, aktualizace není možná</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Přepólované napětí!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Chyba kalibrace</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Obrácený směr proudu!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Chyba autotestu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Kalibrováno: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Přepětí na startu!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Podpětí na konci!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>SIGNÁLNÍ VODIČ REGULÁTORU ŠPATNĚ ZAPOJEN!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>PŘERUŠENÝ ČERVENÝ VODIČ!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Omezeno</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nepodporováno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Bez omezení!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Pouze pro test!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Uživatelský režim 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Uživatelský režim 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Uživatelský režim 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Uživatelský režim 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Uživatelský režim 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Uživatelský režim 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Uživatelský režim 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Uživatelský režim 8</translation>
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
        <translation>Chyba připojení</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Připojení k zařízení se nezdařilo. Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Vytvořeno:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Souřadnice:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Sada nastavení:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Póly motoru:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Referenční energie:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Frekvence záznamu:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Verze firmwaru:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Verze zavaděče:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Verze firmwaru regulátoru:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Chyba při čtení souboru záznamu</translation>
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
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>BezData</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Název souboru vede mimo složku záznamů</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Druhá aplikace již hledá nebo stahuje aktualizaci.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatické aktualizace vyžadují zapisovatelný soubor AppImage. Přesuňte jej do vlastní složky a spusťte jej odtud.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aktualizace se nezdařila: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Vedle souboru AppImage nelze vytvořit zamykací soubor aktualizace.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>K dispozici: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Příprava stahování...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Stahování aktualizace (%1 z %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Stahování bylo přerušeno. Můžete to zkusit později znovu.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Aktualizace je připravena. Pro instalaci aplikaci restartujte.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Aktualizace aplikace</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Před aktualizací aplikací dokončete operace se zařízeními a odpojte je.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Aktualizace aplikace</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Zkontrolovat novou verzi aplikace.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automaticky kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Automaticky stahovat aktualizace</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Před restartem zavřete druhou aplikaci a dokončete všechny operace se zařízeními. Nastavení a záznamy zůstanou zachovány.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Zkontrolovat nyní</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Aktualizovat a restartovat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
</context>
</TS>
