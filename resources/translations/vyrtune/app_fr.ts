<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N° d&apos;enreg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>État batterie %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Jeu de réglages</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>État AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Conso. d&apos;énergie</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Courant moyen, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tension, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Énergie, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Énergie de réf., Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Capacité, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>N° d&apos;enreg.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Vitesse moyenne, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Régime moyen, tr/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Vitesse max., km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Régime max., tr/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Température, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Famille d&apos;appareils</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Journal de l&apos;application</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Récupérer l&apos;appareil</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Afficher/masquer le journal de l&apos;application</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Mises à jour de l&apos;application...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiteur</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>Enregistreur FSR</translation>
    </message>
</context>
</TS>
