<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</TS>
