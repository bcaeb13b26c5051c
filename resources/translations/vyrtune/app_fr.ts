<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Demande de mot de passe</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Veuillez saisir le mot de passe d&apos;accès du limiteur</translation>
    </message>
    <message>
        <source>The password was not accepted.</source>
        <translation>Le mot de passe n&apos;a pas été accepté.</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Le mot de passe est trop long. Il peut compter au plus %1 octets&#xa0;; les lettres hors ASCII simple occupent chacune deux octets ou plus.</translation>
    </message>
</context>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Jeu de réglages du limiteur&#xa0;:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Aucune limite (télémétrie seule)</translation>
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
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>N° d&apos;enreg. de l&apos;utilisateur (pays, numéro)&#xa0;:</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Définir/réinitialiser le mot de passe utilisateur</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>confirmation&#xa0;:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Fréquence de mise à jour de la télémétrie (Hz)&#xa0;:</translation>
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
        <translation>Enregistreur (uniquement pour le limiteur-enregistreur en versions 1.0, 1.1, 1.2, 2.0, 3.5 et Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Fréquence d&apos;enregistrement (Hz)&#xa0;:</translation>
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
        <translation>Durée max. d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Pôles du moteur&#xa0;:</translation>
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
        <translation>Niveau du comparateur du capteur de régime&#xa0;:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Le plus bas (pour un écart &gt; 5 mm)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Moyen-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Moyen (recommandé)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Moyen+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Haut+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger&#xa0;: commande du pot de détente</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>L&apos;entrée 1 doit être reliée au signal des gaz du récepteur&#xa0;! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Mode servo PPM Out1&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Répéter Input2 avec ralentissement dans un sens</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Commande par le régime avec décalage par Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Sens du ralentissement&#xa0;:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Durée du ralentissement, ms&#xa0;:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Régime de commande minimal&#xa0;:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) min, ms&#xa0;:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Régime de commande moyen&#xa0;:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) moy., ms&#xa0;:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Régime de commande maximal&#xa0;:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) max, ms&#xa0;:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Mode apprentissage (désactivable en coupant l&apos;alimentation&#xa0;!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>État du mode apprentissage&#xa0;:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Nombre d&apos;aimants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Impossible de rechercher le chargeur d&apos;amorçage de l&apos;appareil&#xa0;: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Le chargeur d&apos;amorçage de l&apos;appareil est introuvable.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Aucun paquet de firmware à envoyer.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>La connexion à l&apos;appareil a été perdue avant la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Erreur Bluetooth pendant la mise à jour du firmware&#xa0;: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>L&apos;appareil ne propose pas de service Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas de point de contrôle DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Le point de contrôle DFU du chargeur d&apos;amorçage ne peut pas envoyer de réponses.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas de caractéristique de paquets DFU.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Le chargeur d&apos;amorçage signale %1 octets reçus, plus que les %2 octets envoyés.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Le chargeur d&apos;amorçage ne répond plus&#xa0;: aucune réponse en %1 secondes.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Le chargeur d&apos;amorçage a refusé une requête ou les données du firmware envoyées.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas indiqué le firmware qu&apos;il contient (erreur %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas pu faire de place pour l&apos;objet du firmware (erreur %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Le chargeur d&apos;amorçage refuse de confirmer les paquets du firmware qu&apos;il reçoit (erreur %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas accepté le paquet init du firmware (erreur %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a pas accepté l&apos;objet du firmware (erreur %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Le chargeur d&apos;amorçage a donné une réponse inattendue pendant la réception du firmware (erreur %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Le firmware est arrivé endommagé sur l&apos;appareil (somme de contrôle %1 au lieu de %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Impossible de se connecter au chargeur d&apos;amorçage en %1 s.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Le chargeur d&apos;amorçage a gardé les données de firmware d&apos;une autre mise à jour et ne les a pas effacées pour celle-ci.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Le mot de passe et sa confirmation diffèrent. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Le mot de passe dépasse %1 octets. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés&#xa0;: %1. L&apos;appareil les a refusés.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Les réglages n&apos;ont pas pu être relus&#xa0;: %1. Reconnectez-vous à l&apos;appareil pour les modifier.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés&#xa0;: %1. L&apos;appareil n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Les réglages par défaut n&apos;ont pas été chargés&#xa0;: %1. L&apos;appareil a refusé la commande.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Les réglages par défaut n&apos;ont pas été chargés&#xa0;: %1. L&apos;appareil n&apos;est pas connecté.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Entraînement moteur&#xa0;: général</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Réglages des entrées PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Réglages du moteur</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Table d&apos;avance</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Format des données distantes incorrect.
Tableau attendu.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Données distantes incorrectes. Aucune information de firmware reçue</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Erreur lors du chargement du fichier du firmware&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Impossible d&apos;enregistrer le fichier du firmware, veuillez le télécharger manuellement</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Fichier du firmware corrompu, mise à jour impossible</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Choisir le fichier du firmware...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Récupération&#xa0;:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Sélection de la partition des données d&apos;init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Création de la partition des données d&apos;init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Réglage du mode PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Envoi des données d&apos;init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Vérification des données d&apos;init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Exécution de la mise à jour d&apos;init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Sélection de la partition des données principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Création de la partition des données principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Envoi du firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Vérification du firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Exécution de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>État inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer la recherche</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Arrêter la recherche</translation>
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
        <translation>Veuillez choisir le fichier de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Erreur lors du chargement du fichier de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>L&apos;appareil a été récupéré avec succès. Vous pouvez maintenant fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Le chargeur d&apos;amorçage a été installé. Le firmware principal de l&apos;appareil reste à installer : choisissez son paquet et récupérez de nouveau l&apos;appareil.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Récupération en cours</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Un appareil est en cours de récupération. Si vous fermez maintenant, il reste dans son chargeur d&apos;amorçage et ne fonctionne plus tant que son firmware n&apos;est pas réinstallé.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>Actualiser les informations de mise à jour du firmware des appareils connectés&#xa0;?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Toujours vérifier au démarrage</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Vérifier une fois</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Mise à jour du firmware de l&apos;appareil</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Une version plus récente du firmware est disponible pour cet appareil.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Ne plus proposer de mises à jour</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Téléchargement du firmware… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Téléchargement du firmware… %1 sur %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Version matérielle&#xa0;:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Firmware actuel du limiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Firmware actuel de l&apos;ESC&#xa0;:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Firmware actuel du chargeur d&apos;amorçage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Date d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>État de la mise à jour</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Étape de la mise à jour</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Firmware principal</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Actualiser les informations</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Installer depuis un fichier local</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Firmware du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Firmware de l&apos;ESC</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Sélection de la partition des données d&apos;init</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Création de la partition des données d&apos;init</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Réglage du mode PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Envoi des données d&apos;init</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Vérification des données d&apos;init</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Exécution de la mise à jour d&apos;init</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Sélection de la partition des données principale</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Création de la partition des données principale</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Envoi du firmware principal</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Vérification du firmware principal</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Exécution de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>État inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Veuillez choisir le fichier de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Erreur lors du chargement du fichier de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Le firmware a été transféré avec succès. Veuillez vous reconnecter à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Appareil&#xa0;: %1
Installé&#xa0;: %2
Disponible&#xa0;: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>L&apos;appareil n&apos;a pas confirmé son redémarrage dans le chargeur d&apos;amorçage en moins de %1 secondes. Vérifiez qu&apos;il est connecté et réessayez.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Le firmware du chargeur d&apos;amorçage a été installé. Aucun firmware principal n&apos;a été choisi pour le suivre&#xa0;: installez le firmware principal pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Téléchargement du firmware…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>En attente du redémarrage de l&apos;appareil dans son chargeur d&apos;amorçage…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Recherche du chargeur d&apos;amorçage…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Envoi du firmware… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Mise à jour du firmware en cours</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Une mise à jour du firmware est en cours. Si vous fermez maintenant, l&apos;appareil reste dans son chargeur d&apos;amorçage et ne fonctionne plus tant que son firmware n&apos;est pas réinstallé.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Appareil resté dans son chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>L&apos;appareil reste dans son chargeur d&apos;amorçage. Pour le récupérer, choisissez Outils &gt; Récupérer l&apos;appareil, sélectionnez l&apos;appareil dans la liste et installez le paquet de firmware.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>La mise à jour du firmware n&apos;a pas abouti. L&apos;appareil est dans son chargeur d&apos;amorçage et ne fonctionne plus tant que son firmware n&apos;est pas réinstallé.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Charger les réglages par défaut</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vue télémétrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Réglages généraux &amp; enregistreur</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connexion&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durée de la course (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Température (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Régime&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satellites&#xa0;:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gaz&#xa0;:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numéro de session&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Réservé 0&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Réservé 1&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Réservé 2&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Réservé 3&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Réservé 4&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Réservé 5&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Réservé 6&#xa0;:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Impossible de se connecter à l&apos;appareil. Code d&apos;erreur&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Connecté. Lecture des données</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Services découverts</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitation terminée</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitation engagée</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Descente progressive</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 a redirigé vers une adresse non autorisée</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 est trop lent</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 n&apos;a envoyé aucune donnée pendant %2 s</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 a envoyé plus de %2 octets</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 a envoyé plus de données d&apos;en-tête que permis</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 a répondu %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 a redirigé plus de %2 fois</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Réglages du limiteur</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Nom du jeu de réglages&#xa0;:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limite d&apos;énergie (Wh)&#xa0;:</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Courant de début du comptage d&apos;énergie (A)&#xa0;:</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Durée de la course (min, s)&#xa0;:</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;h&apos; mm &apos;min&apos; ss &apos;s&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Limite des gaz (après dépassement de la limite) (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Durée de descente progressive (après dépassement de la limite) (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Durée de limitation (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Remise à zéro de l&apos;énergie au débranchement de la batterie&#xa0;:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Contrôle actif de l&apos;énergie (AEC) (uniquement pour les versions 3.0 et 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Activer l&apos;AEC&#xa0;:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Consommation max. au départ (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Temps supplémentaire (après la fin de la course) (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Rapport cyclique min. de limitation (%)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Tension inversée&#xa0;!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Erreur d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Courant inversé&#xa0;!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Erreur d&apos;autotest</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Étalonné&#xa0;: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Surtension au départ&#xa0;!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Sous-tension à l&apos;arrivée&#xa0;!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>FIL DE SIGNAL DE L&apos;ESC MAL BRANCHÉ&#xa0;!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>FIL ROUGE COUPÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limité</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Aucune limite&#xa0;!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Test uniquement&#xa0;!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Mode utilisateur 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Mode utilisateur 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Mode utilisateur 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Mode utilisateur 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Mode utilisateur 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Mode utilisateur 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Mode utilisateur 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Mode utilisateur 8</translation>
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
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Impossible de se connecter à l&apos;appareil. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Charger les réglages par défaut</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Vue télémétrie</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Réglages de l&apos;ESC</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Réglages généraux &amp; enregistreur</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Aucune limite (télémétrie seule) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connexion&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Limite d&apos;énergie (Wh)&#xa0;:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Durée de la course (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Consommation d&apos;énergie relative (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Courant moyen (10 s)&#xa0;:</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Courant (A)&#xa0;:</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Tension (V)&#xa0;:</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Énergie (Wh)&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Puissance moyenne</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Puissance par vitesse</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Capacité (mAh)&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Température (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Régime&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satellites&#xa0;:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV&#xa0;:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Gaz&#xa0;:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Avance&#xa0;:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Numéro de session&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Réservé 0 (TriggerRaceStarted)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Réservé 1 (aecConsRef)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Réservé 2 (aecConsFdb)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Réservé 3 (aecOut)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Réservé 4 (refMaxPpm)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Réservé 5 (raceTimeRelative)&#xa0;:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Réservé 6&#xa0;:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Impossible de se connecter à l&apos;appareil. Code d&apos;erreur&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Connecté. Lecture des données</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Services découverts</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Limitation terminée</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Limitation engagée</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Descente progressive</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordonnées&#xa0;:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Jeu de réglages&#xa0;:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Pôles du moteur&#xa0;:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Énergie de référence&#xa0;:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Fréquence du journal&#xa0;:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Version matérielle&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du firmware&#xa0;:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Version du chargeur d&apos;amorçage&#xa0;:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Version du firmware de l&apos;ESC&#xa0;:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Erreur de lecture du fichier journal</translation>
    </message>
</context>
<context>
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Lecture arrêtée. Réessayez une fois l&apos;appareil connecté.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>La course %1 n&apos;est pas sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>l&apos;en-tête du journal n&apos;est pas arrivé en entier</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>seuls %1 octets sur %2 sont arrivés</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>les données ne correspondent pas à la somme de contrôle de l&apos;appareil</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>l&apos;appareil n&apos;a rien envoyé pendant %1 secondes</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>la connexion avec l&apos;appareil a été perdue</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>la lecture a été arrêtée</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>La course %1 annonce plus de données qu&apos;un enregistreur ne peut en contenir.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>La course %1 n&apos;est pas complète&#xa0;: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Ce qui est arrivé est conservé comme course incomplète (fichier «&#xa0;x&#xa0;»).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>«&#xa0;Lire les nouveaux journaux&#xa0;» la relit.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>La lecture complète enregistrée auparavant est conservée&#xa0;; ce qui est arrivé cette fois n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Impossible d&apos;écrire l&apos;export CSV de la session %1 dans %2&#xa0;:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Impossible d&apos;enregistrer le journal de la session %1 dans %2&#xa0;:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Lire le contenu de l&apos;appareil</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Lire tous les journaux</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Lire les nouveaux journaux</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Lire la sélection</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Effacer les journaux</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Exporter aussi en CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Journaux déjà lus - contenu du dossier</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Journaux sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Vitesse de lecture du journal&#xa0;: 0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Cliquez sur «&#xa0;Lire le contenu de l&apos;appareil&#xa0;»</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Vitesse de lecture du journal&#xa0;: %1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Journal non enregistré</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Choisir le dossier des journaux</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Arrêter après la course en cours de lecture</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Arrêter maintenant</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Arrêter tout de suite&#xa0;; ce qui est arrivé de cette course est conservé comme incomplet</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (absente de l&apos;appareil)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Lecture terminée : %1 courses lues sur %2, %3 en échec, %4 non lues.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Lecture terminée : %1 courses lues sur %2, %3 en échec, %4 non lues, %5 absentes de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Impossible d&apos;interroger l&apos;appareil&#xa0;: il n&apos;est pas connecté.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Entraînement moteur&#xa0;: général</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Tension BEC (V)&#xa0;:</translation>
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
        <translation>MaxRefDuty&#xa0;:</translation>
    </message>
    <message>
        <source>MaxRefRPM:</source>
        <translation>MaxRefRPM&#xa0;:</translation>
    </message>
    <message>
        <source>MaxRefPhCurr (A):</source>
        <translation>MaxRefPhCurr (A)&#xa0;:</translation>
    </message>
    <message>
        <source>MaxRefDCCurr (A):</source>
        <translation>MaxRefDCCurr (A)&#xa0;:</translation>
    </message>
    <message>
        <source>MaxRefDcPower (W):</source>
        <translation>MaxRefDcPower (W)&#xa0;:</translation>
    </message>
    <message>
        <source>Voltage cutoff treshold (V):</source>
        <translation>Seuil de coupure en tension (V)&#xa0;:</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Mode du moteur</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Rapport cyclique</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur de régime</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Réglages de récupération</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Mode Anti carrot (la valeur FailSafe doit être inférieure à zéro&#xa0;!)&#xa0;:</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Clignotement de la LED de récupération&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Sens de rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Tours par volt&#xa0;:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Pôles&#xa0;:</translation>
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
        <translation>Réglages du capteur</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Décalage initial QEP&#xa0;:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Sens QEP&#xa0;:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Décalage de phase&#xa0;:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Réglages de l&apos;avance</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Mode d&apos;avance&#xa0;:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Fixe et boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Table et boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Valeur d&apos;avance fixe (°)&#xa0;:</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Ajout max. d&apos;avance par boost (°)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Saisir le mot de passe...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Voie des gaz</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Position plein gaz (ms)&#xa0;: </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Prendre la position actuelle</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Position d&apos;arrêt (ms)&#xa0;: </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Position FailSafe (ms)&#xa0;: </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Voie d&apos;avance</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Position d&apos;avance max. (ms)&#xa0;: </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Position d&apos;avance min. (ms)&#xa0;: </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>SansDate</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Le nom de fichier sort du dossier des journaux</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Le disque est plein. Libérez de l&apos;espace et relisez le journal.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Le dossier %1 n&apos;existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Votre quota de disque est épuisé. Libérez de l&apos;espace et relisez le journal.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Table d&apos;avance</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Courant, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Tension, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Valeur d&apos;avance max.&#xa0;:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Pas d&apos;augmentation du courant, A&#xa0;:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Paliers de courant&#xa0;:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Pas d&apos;augmentation de la tension&#xa0;:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Paliers de tension&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>L&apos;autre application recherche ou télécharge déjà une mise à jour.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Les mises à jour automatiques nécessitent un AppImage accessible en écriture. Déplacez-le dans un dossier qui vous appartient et lancez-le depuis cet emplacement.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Échec de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Impossible de créer le fichier de verrouillage de mise à jour à côté de l&apos;AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Vous disposez de la dernière version.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Disponible&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Préparation du téléchargement...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Téléchargement de la mise à jour (%1 sur %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Le téléchargement a été interrompu. Vous pourrez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>La mise à jour est prête. Redémarrez pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Mises à jour de l&apos;application</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Terminez les opérations sur les appareils et déconnectez-les avant de mettre à jour les applications.</translation>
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
    <message>
        <source>Log not saved</source>
        <translation>Journal non enregistré</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Enregistrement des journaux de course ; VyrTune se ferme une fois qu&apos;ils sont enregistrés.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Mises à jour de l&apos;application</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Rechercher une nouvelle version de l&apos;application.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Télécharger automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Avant de redémarrer, fermez l&apos;autre application et terminez toutes les opérations sur les appareils. Les réglages et les journaux seront conservés.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Mettre à jour et redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
</TS>
