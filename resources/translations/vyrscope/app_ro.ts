<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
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
        <translation>Med.</translation>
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
        <translation>Parametrul %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>%1 nu poate fi afișat: conține peste %2 valori, mai multe decât poate reprezenta acest calculator.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>%1 nu poate fi afișat: datele sale sunt deteriorate.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Set de setări</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creat la</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Deschide fișier...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Actualizări ale aplicației...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Selectați fișierul jurnal</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Fără nume</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (cursă incompletă)</translation>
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
