<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 przekierował na niedozwolony adres</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 działa zbyt wolno</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 nie wysłał danych przez %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 wysłał więcej niż %2 bajtów</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 wysłał więcej danych nagłówków, niż jest dozwolone</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 odpowiedział: %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 przekierował więcej niż %2 razy</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Współrzędne:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Zestaw ustawień:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Bieguny silnika:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energia odniesienia:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Częstotliwość dziennika:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Wersja sprzętu:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Wersja bootloadera:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Wersja firmware ESC:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Błąd odczytu pliku dziennika</translation>
    </message>
</context>
<context>
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parametr %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>Nie można wyświetlić %1: zawiera ponad %2 wartości, więcej, niż ten komputer może narysować.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>Nie można wyświetlić %1: jego dane są uszkodzone.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Druga aplikacja już sprawdza lub pobiera aktualizację.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatyczne aktualizacje wymagają zapisywalnego pliku AppImage. Przenieś go do własnego folderu i uruchom stamtąd.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aktualizacja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Nie można utworzyć pliku blokady aktualizacji obok pliku AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Dostępna: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Przygotowywanie pobierania...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Pobieranie aktualizacji (%1 z %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Pobieranie zostało przerwane. Możesz spróbować ponownie później.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Aktualizacja jest gotowa. Uruchom ponownie, aby ją zainstalować.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Przed aktualizacją aplikacji zakończ operacje na urządzeniach i rozłącz je.</translation>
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
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Zestaw ustawień</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Otwórz plik...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Aktualizacje aplikacji...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Wybierz plik dziennika</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (niepełny wyścig)</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Sprawdź, czy jest nowa wersja aplikacji.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Automatycznie pobieraj aktualizacje</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Przed ponownym uruchomieniem zamknij drugą aplikację i zakończ wszystkie operacje na urządzeniach. Ustawienia i dzienniki zostaną zachowane.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Zaktualizuj i uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
</TS>
