<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Solicitud de contraseña</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Introduzca la contraseña de acceso del limitador</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>La contraseña es demasiado larga. Caben como máximo %1 bytes; las letras fuera del ASCII básico ocupan dos o más bytes cada una.</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N.º de reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Estado batería %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Conjunto de ajustes</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Estado AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Corriente media, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensión, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Energía, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Energía de ref., Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacidad, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N.º de reg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Velocidad media, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>RPM medias, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Velocidad máx., km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>RPM máx., 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatura, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>No se puede buscar el gestor de arranque del dispositivo: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>No se encontró el gestor de arranque del dispositivo.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>No hay ningún paquete de firmware que enviar.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Se perdió la conexión con el dispositivo antes de completar la actualización.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Error de Bluetooth durante la actualización del firmware: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>El dispositivo no ofrece el servicio Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>El gestor de arranque rechazó una solicitud Bluetooth (error %1).</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>El gestor de arranque no tiene punto de control DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>El punto de control DFU del gestor de arranque no puede enviar respuestas.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>El gestor de arranque no tiene característica de paquetes DFU.</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Respuesta incompleta del gestor de arranque: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>El gestor de arranque rechazó la solicitud %1 con el resultado %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>El gestor de arranque rechazó la solicitud %1 con el error extendido %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>El gestor de arranque indica %1 bytes recibidos, más que los %2 bytes enviados.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>La lista de firmware supera los %1 bytes</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Formato de datos remotos incorrecto.
Se esperaba una matriz.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Datos remotos incorrectos. No se recibió información de firmware</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Error al cargar el archivo de firmware: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo supera los %1 bytes</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>No se puede guardar el archivo de firmware, descárguelo manualmente</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Archivo de firmware dañado, no se puede actualizar</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>¡Tensión invertida!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>¡Corriente invertida!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Error de autoprueba</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Calibrado: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>¡Sobretensión en la salida!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>¡Subtensión al final!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>¡CABLE DE SEÑAL DEL ESC MAL CONECTADO!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>¡CABLE ROJO ROTO!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>¡Sin límites!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>¡Solo para pruebas!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Modo de usuario 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Modo de usuario 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Modo de usuario 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Modo de usuario 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Modo de usuario 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Modo de usuario 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Modo de usuario 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Modo de usuario 8</translation>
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
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>No se pudo conectar con el dispositivo. Inténtelo de nuevo.</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Familia de dispositivos</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Registro de la aplicación</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Recuperar dispositivo</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Mostrar/ocultar el registro de la aplicación</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Actualizaciones de la aplicación...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitador</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Registrador FSR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>SinFecha</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>El nombre de archivo sale de la carpeta de registros</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
