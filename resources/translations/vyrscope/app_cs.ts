<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prům.</translation>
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
        <translation>Kurzor</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parametr %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>%1 nelze zobrazit: obsahuje více než %2 hodnot, víc, než tento počítač dokáže vykreslit.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>%1 nelze zobrazit: jeho data jsou poškozená.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Sada nastavení</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Otevřít soubor...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aktualizace aplikace...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Vyberte soubor záznamu</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (nedokončený závod)</translation>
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
