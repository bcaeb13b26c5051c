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
        <source>The password was not accepted.</source>
        <translation>La contraseña no fue aceptada.</translation>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Conjunto de ajustes del limitador:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Sin límites (solo telemetría)</translation>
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
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>N.º de reg. del usuario (país, número):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Establecer/restablecer la contraseña de usuario</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>contraseña:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>repetir:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Frecuencia de actualización de la telemetría (Hz):</translation>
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
        <translation>Registrador (solo para limitador-registrador en versiones 1.0, 1.1, 1.2, 2.0, 3.5 y Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Frecuencia de escritura del registrador (Hz):</translation>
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
        <translation>Tiempo máx. de escritura del registrador:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Polos del motor:</translation>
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
        <translation>Nivel del comparador del sensor de RPM:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>El más bajo (para separación &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Medio-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Medio (recomendado)</translation>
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
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: control del escape resonante</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>¡La entrada 1 debe estar conectada a la señal de aceleración del receptor! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Modo servo PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Repetir Input2 con ralentización en un sentido</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Control por RPM con desplazamiento según Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Sentido de la ralentización:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Tiempo de ralentización, ms:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>RPM de control mínimas:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) mín., ms:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>RPM de control medias:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) med., ms:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>RPM de control máximas:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) máx., ms:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Modo de aprendizaje (¡se desactiva apagando y encendiendo!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Estado del modo de aprendizaje:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Número de imanes:</translation>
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
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>El gestor de arranque indica %1 bytes recibidos, más que los %2 bytes enviados.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>El gestor de arranque dejó de responder: sin respuesta en %1 segundos.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>El gestor de arranque rechazó una solicitud o los datos de firmware enviados.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>El gestor de arranque no informó del firmware que contiene (error %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>El gestor de arranque no pudo reservar espacio para el objeto de firmware (error %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>El gestor de arranque se negó a confirmar los paquetes de firmware que recibe (error %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>El gestor de arranque no aceptó el paquete init del firmware (error %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>El gestor de arranque no aceptó el objeto de firmware (error %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>El gestor de arranque dio una respuesta inesperada al recibir el firmware (error %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>El firmware llegó dañado al dispositivo (suma de comprobación %1 en lugar de %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>No se pudo conectar con el gestor de arranque en %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>El gestor de arranque conservó datos de firmware de otra actualización y no los borró para esta.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>La contraseña y su repetición no coinciden. No se guardó nada.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>La contraseña supera los %1 bytes. No se guardó nada.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Los ajustes no se guardaron: %1. El dispositivo los rechazó.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>No se pudieron volver a leer los ajustes: %1. Vuelva a conectarse al dispositivo para editarlos.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Los ajustes no se guardaron: %1. El dispositivo no está conectado.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Los ajustes predeterminados no se cargaron: %1. El dispositivo rechazó el comando.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Los ajustes predeterminados no se cargaron: %1. El dispositivo no está conectado.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Accionamiento del motor: general</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Ajustes de las entradas PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Ajustes del motor</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabla de avance</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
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
        <source>Cannot save firmware file, please download it manually</source>
        <translation>No se puede guardar el archivo de firmware, descárguelo manualmente</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Archivo de firmware dañado, no se puede actualizar</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Seleccionar archivo de firmware...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Recuperando:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selección de la partición de datos de init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creación de la partición de datos de init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Ajuste del modo PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Envío de los datos de init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Comprobación de los datos de init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Ejecución de la actualización de init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selección de la partición de datos principal</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creación de la partición de datos principal</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Envío del firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Comprobación del firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Ejecución de la actualización del firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Estado desconocido: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Detener la búsqueda</translation>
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
        <translation>Seleccione el archivo de actualización de firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Error al cargar el archivo de actualización de firmware</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>El dispositivo se recuperó correctamente. Ya puede cerrar esta ventana.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Se instaló el gestor de arranque. Aún falta instalar el firmware principal del dispositivo: elija su paquete y vuelva a recuperar el dispositivo.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Recuperación en curso</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Se está recuperando un dispositivo. Si cierra ahora, se queda en su gestor de arranque y no funciona hasta que se vuelva a instalar su firmware.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>¿Actualizar la información de actualizaciones de firmware de los dispositivos conectados?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Comprobar siempre al iniciar</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Comprobar una vez</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Actualización del firmware del dispositivo</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Hay una versión más reciente del firmware para este dispositivo.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>No ofrecer actualizaciones</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Descargando el firmware… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Descargando el firmware… %1 de %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Versión de hardware:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Firmware actual del limitador:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Firmware actual del ESC:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Firmware actual del gestor de arranque:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Estado de la actualización</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Fase de la actualización</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Firmware principal</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Actualizar la información</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Instalar desde un archivo local</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware del gestor de arranque</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware del ESC</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Selección de la partición de datos de init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Creación de la partición de datos de init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Ajuste del modo PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Envío de los datos de init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Comprobación de los datos de init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Ejecución de la actualización de init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Selección de la partición de datos principal</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Creación de la partición de datos principal</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Envío del firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Comprobación del firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Ejecución de la actualización del firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Estado desconocido: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Seleccione el archivo de actualización de firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Error al cargar el archivo de actualización de firmware</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>El firmware se cargó correctamente. Vuelva a conectarse al dispositivo.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Dispositivo: %1
Instalado: %2
Disponible: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>El dispositivo no confirmó su reinicio en el gestor de arranque en %1 segundos. Compruebe que está conectado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Se instaló el firmware del gestor de arranque. No se eligió ningún firmware principal para después: instale el firmware principal para terminar la actualización.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Descargando el firmware…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Esperando a que el dispositivo se reinicie en su gestor de arranque…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Buscando el gestor de arranque…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Enviando el firmware… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Actualización de firmware en curso</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Hay una actualización de firmware en curso. Si cierra ahora, el dispositivo se queda en su gestor de arranque y no funciona hasta que se vuelva a instalar su firmware.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Dispositivo en su gestor de arranque</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>El dispositivo se queda en su gestor de arranque. Para recuperarlo, elija Herramientas &gt; Recuperar dispositivo, seleccione el dispositivo en la lista e instale el paquete de firmware.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>La actualización de firmware no terminó. El dispositivo está en su gestor de arranque y no funciona hasta que se vuelva a instalar su firmware.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vista de telemetría</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Ajustes generales &amp; registrador</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización de firmware</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Tiempo de carrera (s):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Revoluciones:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satélites:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Acelerador:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Número de sesión:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Reservado 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Reservado 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Reservado 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Reservado 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Reservado 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Reservado 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Reservado 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>No se puede conectar con el dispositivo. Código de error: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Conectado. Leyendo datos</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servicios detectados</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitación completada</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitación activa</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Descenso gradual</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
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
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Ajustes del limitador</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Nombre del conjunto de ajustes:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Límite de energía (Wh):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Corriente de inicio del conteo de energía (A):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Tiempo de carrera (min, s):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Límite de aceleración (tras superar el límite) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Tiempo de descenso gradual (tras superar el límite) (s):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Tiempo de limitación (s):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Restablecer la energía al desconectar la batería:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Control activo de energía (AEC) (solo para las versiones 3.0 y 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Activar AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Consumo máx. en la salida (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Tiempo adicional (tras el tiempo de carrera) (s):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Ciclo de trabajo mín. de limitación (%):</translation>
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
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vista de telemetría</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Ajustes del ESC</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Ajustes generales &amp; registrador</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Sin límites (solo telemetría) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización de firmware</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Límite de energía (Wh):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Tiempo de carrera (s):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Consumo relativo de energía (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Corriente media (10 s):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Corriente (A):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Tensión (V):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Energía (Wh):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Potencia media</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Potencia por velocidad</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Capacidad (mAh):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Temperatura (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Revoluciones:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satélites:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Acelerador:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Avance:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Número de sesión:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Reservado 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Reservado 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Reservado 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Reservado 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Reservado 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Reservado 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Reservado 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>No se puede conectar con el dispositivo. Código de error: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Conectado. Leyendo datos</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Servicios detectados</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitación completada</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitación activa</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Descenso gradual</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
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
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Lectura detenida. Vuelva a intentarlo cuando el dispositivo esté conectado.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>La carrera %1 no está en el dispositivo.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>la cabecera del registro no llegó completa</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>solo llegaron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>los datos no coinciden con la suma de comprobación del dispositivo</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>el dispositivo no envió nada durante %1 segundos</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>se perdió la conexión con el dispositivo</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>se detuvo la lectura</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>La carrera %1 anuncia más datos de los que puede guardar un registrador.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>La carrera %1 no está completa: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Lo recibido se guarda como carrera incompleta (archivo &quot;x&quot;).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>&quot;Leer los registros nuevos&quot; la vuelve a leer.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Se conserva la lectura completa guardada antes; lo recibido esta vez no se guardó.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>No se pudo escribir la exportación CSV de la sesión %1 en %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>No se pudo guardar el registro de la sesión %1 en %2:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Leer el contenido del dispositivo</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Leer todos los registros</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Leer los registros nuevos</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Leer los seleccionados</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Borrar los registros</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Exportar también a CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Registros ya leídos - contenido de la carpeta</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Registros en el dispositivo</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Velocidad de lectura del registro: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Haga clic en «Leer el contenido del dispositivo»</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Velocidad de lectura del registro: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Registro no guardado</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Seleccionar la carpeta de registros</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Detener después de la carrera que se está leyendo</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Detener ahora</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Detener de inmediato; lo recibido de esta carrera se guarda como incompleto</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (no está en el dispositivo)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Lectura terminada: %1 de %2 carreras leídas, %3 fallidas, %4 sin leer.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Lectura terminada: %1 de %2 carreras leídas, %3 fallidas, %4 sin leer, %5 no están en el dispositivo.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>No se pudo consultar al dispositivo: no está conectado.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Accionamiento del motor: general</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Tensión BEC (V):</translation>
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
        <translation>Umbral de corte por tensión (V):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Modo del motor</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Ciclo de trabajo</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Regulador de régimen</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Ajustes de rescate</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Modo Anti carrot (¡el valor FailSafe debe ser inferior a cero!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Parpadeo del LED de rescate:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Sentido de giro:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>RPM por voltio:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Polos:</translation>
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
        <translation>Ajustes del sensor</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Desplazamiento inicial QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Sentido QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Desfase:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Ajustes del avance</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Modo de avance:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Fijo y boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Tabla y boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Valor de avance fijo (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Avance adicional máx. por boost (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Introducir la contraseña...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Canal de aceleración</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Posición de aceleración máxima (ms): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Usar la posición actual</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Posición de parada (ms): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Posición FailSafe (ms): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Canal de avance</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Posición de avance máx. (ms): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Posición de avance mín. (ms): </translation>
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
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>El disco está lleno. Libere espacio y vuelva a leer el registro.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>No tiene permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>La carpeta %1 no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Su cuota de disco está agotada. Libere espacio y vuelva a leer el registro.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Tabla de avance</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Corriente, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tensión, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Valor de avance máx.:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Paso de aumento de corriente, A:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Pasos de corriente:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Paso de aumento de tensión:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Pasos de tensión:</translation>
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
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Registro no guardado</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Guardando los registros de carrera; VyrTune se cerrará cuando estén guardados.</translation>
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
