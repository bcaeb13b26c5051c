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
        <source>The password was not accepted.</source>
        <translation>Heslo nebylo přijato.</translation>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Sada nastavení omezovače:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Bez omezení (pouze telemetrie)</translation>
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
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>Reg. číslo uživatele (země, číslo):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Nastavit/zrušit heslo uživatele</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>heslo:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>zopakovat:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Frekvence aktualizace telemetrie (Hz):</translation>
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
        <translation>Záznamník (pouze pro omezovač-záznamník verzí 1.0, 1.1, 1.2, 2.0, 3.5 a Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Frekvence zápisu záznamníku (Hz):</translation>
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
        <translation>Max. doba zápisu záznamníku:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Póly motoru:</translation>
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
        <translation>Úroveň komparátoru snímače otáček:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Nejnižší (pro mezeru &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Střední-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Střední (doporučeno)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Střední+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Vysoká+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximální</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: řízení rezonančního výfuku</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>Vstup 1 musí být připojen k signálu plynu z přijímače! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Režim serva PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Opakovat Input2 se zpomalením v jednom směru</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Řízení podle otáček s posunem od Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Směr zpomalení:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vzad</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Doba zpomalení, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Minimální řídicí otáčky:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min., ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Střední řídicí otáčky:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) stř., ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Maximální řídicí otáčky:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) max., ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Režim učení (lze vypnout odpojením napájení!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Stav režimu učení:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Počet magnetů:</translation>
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
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Zavaděč hlásí %1 přijatých bajtů, více než odeslaných %2 bajtů.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Zavaděč přestal odpovídat: žádná odpověď do %1 sekund.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Zavaděč odmítl požadavek nebo odeslaná data firmwaru.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Zavaděč neoznámil, jaký firmware obsahuje (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Zavaděč nedokázal vyhradit místo pro objekt firmwaru (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Zavaděč odmítl potvrzovat přijímané pakety firmwaru (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Zavaděč nepřijal init paket firmwaru (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Zavaděč nepřijal objekt firmwaru (chyba %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Zavaděč při příjmu firmwaru odpověděl neočekávaně (chyba %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Firmware dorazil do zařízení poškozený (kontrolní součet %1 místo %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>K zavaděči se nepodařilo připojit do %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Zavaděč ponechal data firmwaru jiné aktualizace a pro tuto je nevymazal.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Heslo a jeho zopakování se liší. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Heslo je delší než %1 bajtů. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Nastavení nebylo uloženo: %1. Zařízení je odmítlo.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Nastavení se nepodařilo znovu načíst: %1. Pro úpravy se k zařízení znovu připojte.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Nastavení nebylo uloženo: %1. Zařízení není připojeno.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Výchozí nastavení nebylo načteno: %1. Zařízení odmítlo příkaz.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Výchozí nastavení nebylo načteno: %1. Zařízení není připojeno.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Pohon motoru: obecné</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Nastavení vstupů PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Nastavení motoru</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabulka předstihu</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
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
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Soubor firmwaru nelze uložit, stáhněte jej prosím ručně</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Soubor firmwaru je poškozený, aktualizace není možná</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Vyberte soubor firmwaru...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Obnovování:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Výběr oddílu inicializačních dat</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Vytvoření oddílu inicializačních dat</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Nastavení režimu PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Nahrávání inicializačních dat</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Kontrola inicializačních dat</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Provedení inicializační aktualizace</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Výběr hlavního datového oddílu</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Vytvoření hlavního datového oddílu</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Nahrávání hlavního firmwaru</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Kontrola hlavního firmwaru</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Provedení aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Neznámý stav: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Hledat znovu</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Zastavit hledání</translation>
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
        <translation>Vyberte soubor s aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Chyba při načítání souboru s aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Zařízení bylo úspěšně obnoveno. Nyní můžete toto okno zavřít.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Zavaděč byl nainstalován. Hlavní firmware zařízení je ještě třeba nainstalovat: vyberte jeho balíček a obnovte zařízení znovu.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Probíhá obnova</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Probíhá obnova zařízení. Pokud nyní zavřete, zůstane v zavaděči a nebude fungovat, dokud se firmware znovu nenainstaluje.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Přesto zavřít</translation>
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
        <translation>Obnovit informace o aktualizacích firmwaru pro připojená zařízení?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Vždy kontrolovat při spuštění</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Zkontrolovat jednou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Aktualizace firmwaru zařízení</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Pro toto zařízení je k dispozici novější verze firmwaru.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Nenabízet aktualizace</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Stahování firmwaru… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Stahování firmwaru… %1 z %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Aktuální firmware omezovače:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Aktuální firmware regulátoru:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Aktuální firmware zavaděče:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Datum kalibrace:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stav aktualizace</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Fáze aktualizace</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Hlavní firmware</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Obnovit informace</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Instalovat z místního souboru</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware zavaděče</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware regulátoru</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Výběr oddílu inicializačních dat</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Vytvoření oddílu inicializačních dat</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Nastavení režimu PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Nahrávání inicializačních dat</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Kontrola inicializačních dat</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Provedení inicializační aktualizace</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Výběr hlavního datového oddílu</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Vytvoření hlavního datového oddílu</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Nahrávání hlavního firmwaru</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Kontrola hlavního firmwaru</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Provedení aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Neznámý stav: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Vyberte soubor s aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Chyba při načítání souboru s aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Firmware byl úspěšně nahrán. Připojte se k zařízení znovu.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Zařízení: %1
Nainstalováno: %2
K dispozici: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Zařízení do %1 sekund nepotvrdilo restart do zavaděče. Zkontrolujte, že je připojeno, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Firmware zavaděče byl nainstalován. Nebyl vybrán žádný hlavní firmware, který by následoval: pro dokončení aktualizace nainstalujte hlavní firmware.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Stahování firmwaru…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Čekání na restart zařízení do zavaděče…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Hledání zavaděče…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Odesílání firmwaru… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Probíhá aktualizace firmwaru</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Probíhá aktualizace firmwaru. Pokud nyní zavřete, zařízení zůstane v zavaděči a nebude fungovat, dokud se firmware znovu nenainstaluje.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Přesto zavřít</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Zařízení zůstalo v zavaděči</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Zařízení zůstává v zavaděči. Chcete-li ho obnovit, zvolte Nástroje &gt; Obnovit zařízení, vyberte zařízení v seznamu a nainstalujte balíček firmwaru.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Aktualizace firmwaru nebyla dokončena. Zařízení je v zavaděči a nebude fungovat, dokud se firmware znovu nenainstaluje.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Načíst výchozí nastavení</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Zobrazení telemetrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Záznamník</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Obecná nastavení &amp; záznamník</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Připojení:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Doba závodu (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Teplota (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Otáčky:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelity:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Plyn:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Číslo relace:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Rezervováno 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Rezervováno 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Rezervováno 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Rezervováno 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Rezervováno 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Rezervováno 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Rezervováno 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nelze se připojit k zařízení. Kód chyby: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Připojeno. Čtení dat</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Služby nalezeny</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 ot/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Omezení dokončeno</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Omezení aktivní</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Plynulé snižování</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 přesměroval na nepovolenou adresu</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 je příliš pomalý</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 neposlal žádná data po dobu %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 poslal více než %2 bajtů</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 poslal více dat hlaviček, než je povoleno</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 odpověděl: %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 přesměroval více než %2krát</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Nastavení omezovače</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Název sady nastavení:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limit energie (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Proud pro zahájení počítání energie (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Doba závodu (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Omezení plynu (po vyčerpání limitu) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Doba plynulého snížení (po vyčerpání limitu) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Doba omezení (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Nulovat energii odpojením baterie:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Aktivní řízení energie (AEC) (pouze pro verze 3.0 a 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Zapnout AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Max. spotřeba při startu (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Doba navíc (po uplynutí doby závodu) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Min. střída při omezení (%):</translation>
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
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Načíst výchozí nastavení</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Zobrazení telemetrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Záznamník</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Nastavení regulátoru</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Obecná nastavení &amp; záznamník</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Bez omezení (pouze telemetrie) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Připojení:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limit energie (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Doba závodu (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Relativní spotřeba energie (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Průměrný proud (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Proud (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Napětí (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energie (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Výkon:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Průměrný výkon</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Výkon na rychlost</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Kapacita (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Teplota (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Otáčky:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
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
        <translation>Plyn:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Předstih:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Číslo relace:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Rezervováno 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Rezervováno 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Rezervováno 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Rezervováno 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Rezervováno 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Rezervováno 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Rezervováno 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Nelze se připojit k zařízení. Kód chyby: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Připojeno. Čtení dat</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Služby nalezeny</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 ot/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Omezení dokončeno</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Omezení aktivní</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Plynulé snižování</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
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
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Čtení zastaveno. Zkuste to znovu, až bude zařízení připojeno.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>Závod %1 na zařízení není.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>hlavička záznamu nedorazila celá</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>dorazilo jen %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>data neodpovídají kontrolnímu součtu zařízení</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>zařízení %1 sekund nic neposlalo</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>spojení se zařízením bylo ztraceno</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>čtení bylo zastaveno</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>Závod %1 ohlašuje více dat, než dokáže logger pojmout.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>Závod %1 není úplný: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Co dorazilo, je uloženo jako neúplný závod (soubor „x“).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Nic z něj nebylo uloženo.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>„Načíst nové záznamy“ jej načte znovu.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Úplné čtení uložené dříve zůstává; co dorazilo tentokrát, nebylo uloženo.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Export CSV relace %1 se nepodařilo zapsat do %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Záznam relace %1 se nepodařilo uložit do %2:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Načíst obsah zařízení</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Načíst všechny záznamy</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Načíst nové záznamy</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Načíst vybrané</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Vymazat záznamy</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Navíc exportovat do CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Již načtené záznamy - obsah složky</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Záznamy v zařízení</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Rychlost čtení záznamu: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Klikněte na „Načíst obsah zařízení“</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Rychlost čtení záznamu: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Záznam nebyl uložen</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Vyberte složku záznamů</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Zastavit po právě čteném závodu</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Zastavit hned</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Zastavit ihned; co z tohoto závodu dorazilo, se uchová jako neúplné</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (není na zařízení)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Čtení skončilo: načteno %1 z %2 závodů, %3 selhalo, %4 nenačteno.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Čtení skončilo: načteno %1 z %2 závodů, %3 selhalo, %4 nenačteno, %5 není na zařízení.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Zařízení nebylo možné dotázat: není připojeno.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Pohon motoru: obecné</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Napětí BEC (V):</translation>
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
        <translation>Práh odpojení napětí (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Režim motoru</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Střída</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Regulátor otáček</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Nastavení záchrany</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Režim Anti carrot (hodnota FailSafe musí být pod nulou!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Blikání LED při záchraně:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Směr otáčení:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Přímý</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrácený</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Otáčky na volt:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Póly:</translation>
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
        <translation>Nastavení snímače</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Počáteční posun QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Směr QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Fázový posun:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Nastavení předstihu</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Režim předstihu:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Pevný</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Pevný a boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabulka a boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Pevná hodnota předstihu (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Max. přídavek předstihu boostem (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Zadat heslo...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Kanál plynu</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Poloha plného plynu (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Nastavit aktuální polohu</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Poloha zastavení (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Poloha FailSafe (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Kanál předstihu</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Poloha max. předstihu (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Poloha min. předstihu (ms): </translation>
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
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Disk je plný. Uvolněte místo a načtěte záznam znovu.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Nemáte oprávnění zapisovat do složky %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Složka %1 neexistuje a nelze ji vytvořit.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Vaše disková kvóta je vyčerpána. Uvolněte místo a načtěte záznam znovu.</translation>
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
        <translation>Tabulka předstihu</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Proud, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Napětí, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Max. hodnota předstihu:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Krok zvýšení proudu, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Kroky proudu:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Krok zvýšení napětí:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Kroky napětí:</translation>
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
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Záznam nebyl uložen</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Ukládají se záznamy závodů; VyrTune se zavře, až budou uloženy.</translation>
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
