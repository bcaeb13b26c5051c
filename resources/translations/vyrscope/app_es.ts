<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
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
        <translation>%1 redirigió a una dirección no permitida</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 es demasiado lento</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 no envió datos durante %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 envió más de %2 bytes</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 envió más datos de encabezado de los permitidos</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 respondió %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 redirigió más de %2 veces</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Creado el:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordenadas:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Conjunto de ajustes:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Polos del motor:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Energía de referencia:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Frecuencia del registro:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versión de hardware:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Versión del gestor de arranque:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Versión de firmware del ESC:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Error al leer el archivo de registro</translation>
    </message>
</context>
<context>
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parámetro %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>No se puede mostrar %1: contiene más de %2 valores, más de los que este equipo puede representar.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>No se puede mostrar %1: sus datos están dañados.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>La otra aplicación ya está buscando o descargando una actualización.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Las actualizaciones automáticas requieren un AppImage con permiso de escritura. Muévalo a una carpeta de su propiedad e inícielo desde allí.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Error en la actualización: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>No se puede crear el archivo de bloqueo de la actualización junto al AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Disponible: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparando la descarga...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Descargando actualización (%1 de %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>La descarga se interrumpió. Puede volver a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>La actualización está lista. Reinicie para instalarla.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Actualizaciones de la aplicación</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Termine las operaciones con los dispositivos y desconéctelos antes de actualizar las aplicaciones.</translation>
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
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Conjunto de ajustes</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Actualizaciones de la aplicación...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Seleccione el archivo de registro</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (carrera incompleta)</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Actualizaciones de la aplicación</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Buscar una nueva versión de la aplicación.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Descargar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Antes de reiniciar, cierre la otra aplicación y termine todas las operaciones con los dispositivos. Los ajustes y los registros se conservarán.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Actualizar y reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
</TS>
