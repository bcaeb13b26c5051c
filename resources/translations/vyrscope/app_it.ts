<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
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
        <translation>Cursore</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parametro %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>Impossibile mostrare %1: contiene più di %2 valori, più di quanti questo computer possa tracciare.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>Impossibile mostrare %1: i suoi dati sono danneggiati.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Set impostazioni</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Apri file...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aggiornamenti dell&apos;applicazione...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Selezionare il file di log</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (gara incompleta)</translation>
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
