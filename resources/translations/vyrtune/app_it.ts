<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Richiesta password</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Inserire la password di accesso del limitatore</translation>
    </message>
    <message>
        <source>The password was not accepted.</source>
        <translation>La password non è stata accettata.</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>La password è troppo lunga. Ci stanno al massimo %1 byte; le lettere al di fuori dell&apos;ASCII semplice occupano due o più byte ciascuna.</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N. reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Stato batteria %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Set impostazioni</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Stato AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Consumo energia</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Corrente media, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensione, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energia, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energia di rif., Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacità, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID univoco</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N. reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Velocità media, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Giri medi, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Velocità massima, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Giri massimi, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatura, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Set impostazioni del limitatore:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Nessun limite (solo telemetria)</translation>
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
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>N. reg. utente (paese, numero):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Imposta/reimposta la password utente</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>password:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>ripeti:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Frequenza di aggiornamento della telemetria (Hz):</translation>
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
        <translation>Logger (solo per Limitatore-Logger nelle versioni 1.0, 1.1, 1.2, 2.0, 3.5 e Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Frequenza di scrittura del logger (Hz):</translation>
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
        <translation>Tempo massimo di scrittura del logger:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Poli del motore:</translation>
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
        <translation>Livello del comparatore del sensore di giri:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Minimo (per distanza &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Medio-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Medio (consigliato)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Medio+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Alto+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: controllo della marmitta risonante</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>L&apos;ingresso 1 deve essere collegato al segnale del gas dalla ricevente! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Modalità servo PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Ripeti Input2 con rallentamento in una direzione</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Controllo dai giri con offset da Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Direzione del rallentamento:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Tempo di rallentamento, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Giri di controllo minimi:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min, ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Giri di controllo medi:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) med, ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Giri di controllo massimi:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) max, ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Modalità di apprendimento (si disattiva spegnendo e riaccendendo!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Stato della modalità di apprendimento:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Numero di magneti:</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Impossibile cercare il bootloader del dispositivo: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Bootloader del dispositivo non trovato.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Nessun pacchetto firmware da inviare.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>La connessione al dispositivo si è interrotta prima del completamento dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Errore Bluetooth durante l&apos;aggiornamento del firmware: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Il dispositivo non offre il servizio Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Il bootloader non ha un punto di controllo DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Il punto di controllo DFU del bootloader non può inviare risposte.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Il bootloader non ha la caratteristica dei pacchetti DFU.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Il bootloader segnala %1 byte ricevuti, più dei %2 byte inviati.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Il bootloader ha smesso di rispondere: nessuna risposta entro %1 secondi.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Il bootloader ha rifiutato una richiesta o i dati del firmware inviati.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Il bootloader non ha comunicato il firmware che contiene (errore %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Il bootloader non è riuscito a fare spazio per l&apos;oggetto del firmware (errore %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Il bootloader si è rifiutato di confermare i pacchetti del firmware ricevuti (errore %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Il bootloader non ha accettato il pacchetto init del firmware (errore %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Il bootloader non ha accettato l&apos;oggetto del firmware (errore %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Il bootloader ha dato una risposta inattesa durante la ricezione del firmware (errore %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Il firmware è arrivato danneggiato al dispositivo (checksum %1 invece di %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Impossibile collegarsi al bootloader entro %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Il bootloader ha conservato i dati firmware di un altro aggiornamento e non li ha cancellati per questo.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>La password e la sua ripetizione non coincidono. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>La password supera i %1 byte. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Le impostazioni non sono state salvate: %1. Il dispositivo le ha rifiutate.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Non è stato possibile rileggere le impostazioni: %1. Ricollegarsi al dispositivo per modificarle.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Le impostazioni non sono state salvate: %1. Il dispositivo non è connesso.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Le impostazioni predefinite non sono state caricate: %1. Il dispositivo ha rifiutato il comando.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Le impostazioni predefinite non sono state caricate: %1. Il dispositivo non è connesso.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Azionamento motore: generale</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Impostazioni ingressi PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Impostazioni motore</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabella di anticipo</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Formato dei dati remoti non corretto.
Atteso un array.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Dati remoti non corretti. Nessuna informazione sul firmware ricevuta</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Errore durante il caricamento del file del firmware: %1</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Impossibile salvare il file del firmware, scaricalo manualmente</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>File del firmware danneggiato, impossibile aggiornare</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Seleziona il file del firmware...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Ripristino:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selezione della partizione dei dati di init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creazione della partizione dei dati di init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Impostazione della modalità PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Invio dei dati di init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Verifica dei dati di init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Esecuzione dell&apos;aggiornamento di init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selezione della partizione dei dati principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creazione della partizione dei dati principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Invio del firmware principale</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Verifica del firmware principale</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Esecuzione dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Stato sconosciuto: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Ripeti la scansione</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Interrompi la scansione</translation>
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
        <translation>Seleziona il file di aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Errore durante il caricamento del file di aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Il dispositivo è stato ripristinato. Ora puoi chiudere questa finestra.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Il bootloader è stato installato. Il firmware principale del dispositivo deve ancora essere installato: scegli il suo pacchetto e ripristina di nuovo il dispositivo.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Ripristino in corso</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>È in corso il ripristino di un dispositivo. Se chiudi ora, rimane nel bootloader e non funziona finché il firmware non viene reinstallato.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Chiudi comunque</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>Aggiornare le informazioni sugli aggiornamenti firmware dei dispositivi connessi?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Controlla sempre all&apos;avvio</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Controlla una volta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Aggiornamento del firmware del dispositivo</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>È disponibile una versione più recente del firmware per questo dispositivo.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Non proporre aggiornamenti</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Download del firmware… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Download del firmware… %1 di %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Firmware attuale del limitatore:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Firmware attuale dell&apos;ESC:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Firmware attuale del bootloader:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Data di calibrazione:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stato dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Fase dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Firmware principale</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Aggiorna le informazioni</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Installa da file locale</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware del bootloader</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware dell&apos;ESC</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selezione della partizione dei dati di init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creazione della partizione dei dati di init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Impostazione della modalità PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Invio dei dati di init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Verifica dei dati di init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Esecuzione dell&apos;aggiornamento di init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selezione della partizione dei dati principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creazione della partizione dei dati principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Invio del firmware principale</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Verifica del firmware principale</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Esecuzione dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Stato sconosciuto: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Seleziona il file di aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Errore durante il caricamento del file di aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Il firmware è stato caricato. Ricollegati al dispositivo.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Dispositivo: %1
Installato: %2
Disponibile: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Il dispositivo non ha confermato il riavvio nel bootloader entro %1 secondi. Verificare che sia connesso e riprovare.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Il firmware del bootloader è stato installato. Non è stato scelto alcun firmware principale da installare dopo: installare il firmware principale per completare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Download del firmware…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>In attesa che il dispositivo si riavvii nel bootloader…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Ricerca del bootloader…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Invio del firmware… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Aggiornamento del firmware in corso</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>È in corso un aggiornamento del firmware. Se chiudi ora, il dispositivo rimane nel bootloader e non funziona finché il firmware non viene reinstallato.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Chiudi comunque</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Dispositivo rimasto nel bootloader</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Il dispositivo rimane nel bootloader. Per ripristinarlo, scegli Strumenti &gt; Ripristina dispositivo, seleziona il dispositivo nell&apos;elenco e installa il pacchetto firmware.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>L&apos;aggiornamento del firmware non è terminato. Il dispositivo è nel bootloader e non funziona finché il firmware non viene reinstallato.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Carica impostazioni predefinite</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vista telemetria</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Impostazioni generali &amp; logger</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durata della gara (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelliti:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gas:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numero di sessione:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Riservato 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Riservato 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Riservato 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Riservato 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Riservato 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Riservato 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Riservato 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Impossibile connettersi al dispositivo. Codice di errore: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Connesso. Lettura dei dati</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servizi rilevati</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitazione completata</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitazione attiva</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Riduzione graduale</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 ha reindirizzato a un indirizzo non consentito</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 è troppo lento</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 non ha inviato dati per %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 ha inviato più di %2 byte</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 ha inviato più dati di intestazione del consentito</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 ha risposto %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 ha reindirizzato più di %2 volte</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Impostazioni del limitatore</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Nome del set impostazioni:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limite di energia (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Corrente di inizio conteggio energia (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Durata della gara (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Limite del gas (dopo il superamento del limite) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Tempo di riduzione graduale (dopo il superamento del limite) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Durata della limitazione (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Azzera l&apos;energia scollegando la batteria:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Controllo attivo dell&apos;energia (AEC) (solo per le versioni 3.0 e 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Attiva AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Consumo massimo alla partenza (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Tempo aggiuntivo (dopo la fine della gara) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Duty minimo di limitazione (%):</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Tensione invertita!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Errore di calibrazione</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Corrente invertita!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Errore dell&apos;autotest</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Calibrato: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Sovratensione alla partenza!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Sottotensione al termine!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>CAVO SEGNALE ESC COLLEGATO MALE!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>FILO ROSSO INTERROTTO!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Nessun limite!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Solo per test!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Modalità utente 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Modalità utente 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Modalità utente 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Modalità utente 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Modalità utente 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Modalità utente 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Modalità utente 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Modalità utente 8</translation>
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
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Impossibile connettersi al dispositivo. Riprovare.</translation>
    </message>
</context>
<context>
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Carica impostazioni predefinite</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vista telemetria</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Impostazioni ESC</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Impostazioni generali &amp; logger</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Nessun limite (solo telemetria) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limite di energia (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durata della gara (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Consumo relativo di energia (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Corrente media (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Corrente (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Tensione (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energia (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potenza:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Potenza media</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Potenza/velocità</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Capacità (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satelliti:</translation>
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
        <translation>Anticipo:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numero di sessione:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Riservato 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Riservato 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Riservato 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Riservato 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Riservato 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Riservato 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Riservato 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Impossibile connettersi al dispositivo. Codice di errore: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Connesso. Lettura dei dati</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servizi rilevati</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitazione completata</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitazione attiva</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Riduzione graduale</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Creato il:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordinate:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Set impostazioni:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Poli del motore:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energia di riferimento:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Frequenza del log:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Versione bootloader:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Versione firmware ESC:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Errore durante la lettura del file di log</translation>
    </message>
</context>
<context>
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Lettura interrotta. Riprova quando il dispositivo è connesso.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>La gara %1 non è sul dispositivo.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>l&apos;intestazione del log non è arrivata completa</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>sono arrivati solo %1 di %2 byte</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>i dati non corrispondono al checksum del dispositivo</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>il dispositivo non ha inviato nulla per %1 secondi</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>la connessione con il dispositivo si è interrotta</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>la lettura è stata interrotta</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>La gara %1 annuncia più dati di quanti un logger possa contenere.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>La gara %1 non è completa: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Quanto arrivato è conservato come gara incompleta (file &quot;x&quot;).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>&quot;Leggi i nuovi log&quot; la legge di nuovo.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>La lettura completa salvata in precedenza è conservata; quanto arrivato questa volta non è stato salvato.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Impossibile scrivere l&apos;esportazione CSV della sessione %1 in %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Impossibile salvare il log della sessione %1 in %2:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Leggi il contenuto del dispositivo</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Leggi tutti i log</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Leggi i nuovi log</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Leggi i selezionati</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Cancella i log</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Esporta anche in CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Log già letti - contenuto della cartella</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Log sul dispositivo</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Velocità di lettura del log: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Fai clic su «Leggi il contenuto del dispositivo»</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Velocità di lettura del log: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Log non salvato</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Seleziona la cartella dei log</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Interrompi dopo la gara in lettura</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Interrompi subito</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Interrompi subito; quanto arrivato di questa gara viene conservato come incompleto</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (non sul dispositivo)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Lettura terminata: %1 gare lette su %2, %3 non riuscite, %4 non lette.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Lettura terminata: %1 gare lette su %2, %3 non riuscite, %4 non lette, %5 non sul dispositivo.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Impossibile interrogare il dispositivo: non è connesso.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Azionamento motore: generale</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Tensione BEC (V):</translation>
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
        <translation>Soglia di interruzione per tensione (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Modalità motore</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Regolatore di giri</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Impostazioni di recupero</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Modalità Anti carrot (il valore FailSafe deve essere sotto zero!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Lampeggio LED di recupero:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Senso di rotazione:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Giri per volt:</translation>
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
        <translation>Impostazioni del sensore</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Offset iniziale QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Direzione QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Offset di fase:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Impostazioni dell&apos;anticipo</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Modalità di anticipo:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Fisso e boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabella e boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Valore fisso dell&apos;anticipo (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Aggiunta massima di anticipo boost (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Inserisci la password...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Canale gas</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Posizione di gas pieno (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Imposta la posizione attuale</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Posizione di arresto (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Posizione FailSafe (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Canale anticipo</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Posizione di anticipo massimo (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Posizione di anticipo minimo (ms): </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>SenzaData</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Il nome del file esce dalla cartella dei log</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Il disco è pieno. Libera spazio e leggi di nuovo il log.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Non hai i permessi per scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>La cartella %1 non esiste e non può essere creata.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>La tua quota disco è esaurita. Libera spazio e leggi di nuovo il log.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabella di anticipo</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Corrente, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensione, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Valore massimo di anticipo:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Passo di incremento della corrente, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Passi di corrente:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Passo di incremento della tensione:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Passi di tensione:</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>L&apos;altra applicazione sta già verificando o scaricando un aggiornamento.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Gli aggiornamenti automatici richiedono un AppImage scrivibile. Spostalo in una cartella di tua proprietà e avvialo da lì.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Impossibile creare il file di blocco dell&apos;aggiornamento accanto all&apos;AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verifica degli aggiornamenti in corso...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Hai già la versione più recente.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Disponibile: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparazione del download...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Download dell&apos;aggiornamento in corso (%1 di %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Il download è stato interrotto. Puoi riprovare più tardi.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>L&apos;aggiornamento è pronto. Riavvia per installarlo.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Aggiornamenti dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Prima di aggiornare le applicazioni, completa le operazioni sui dispositivi e disconnettili.</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Famiglia di dispositivi</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Mostra/nascondi il log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aggiornamenti dell&apos;applicazione...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitatore</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Logger FSR</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Log non salvato</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Salvataggio dei log delle gare; VyrTune si chiude quando sono salvati.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Aggiornamenti dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Verifica la disponibilità di una nuova versione dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Scarica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Prima di riavviare, chiudi l&apos;altra applicazione e completa tutte le operazioni sui dispositivi. Impostazioni e log verranno mantenuti.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Scarica l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Aggiorna e riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
</TS>
