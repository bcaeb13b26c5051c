<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Avg</translation>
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
        <translation>%1 redirected to an address that is not allowed</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 is too slow</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 sent no data for %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 sent more than %2 bytes</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 sent more header data than allowed</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 answered %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 redirected more than %2 times</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Created at:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Settings set:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Motor poles:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energy reference:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Log frequency:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Bootloader version:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>esc fw version:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Error reading log file</translation>
    </message>
</context>
<context>
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>%1 cannot be shown: its data is damaged.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>The other application is already checking or downloading an update.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Update failed: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Cannot create the update lock file beside the AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Available: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparing download...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Downloading update (%1 of %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>The download was interrupted. You can retry later.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>The update is ready. Restart to install it.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Application updates</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Finish device operations and disconnect devices before updating the applications.</translation>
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
        <translation>Browse</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Settings set</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Created at</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Application updates...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Please select log file</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>No Name</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (not complete race)</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Application updates</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Check for a new application version.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Download updates automatically</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Update and restart</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
</TS>
