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
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Impossible de rechercher le chargeur d&apos;amorçage de l&apos;appareil : %1</translation>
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
        <translation>Erreur Bluetooth pendant la mise à jour du firmware : %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>L&apos;appareil ne propose pas de service Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>Le chargeur d&apos;amorçage a refusé une requête Bluetooth (erreur %1).</translation>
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
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Réponse incomplète du chargeur d&apos;amorçage : %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>Le chargeur d&apos;amorçage a refusé la requête %1 avec le résultat %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>Le chargeur d&apos;amorçage a refusé la requête %1 avec l&apos;erreur étendue %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Le chargeur d&apos;amorçage signale %1 octets reçus, plus que les %2 octets envoyés.</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>La liste des firmwares dépasse %1 octets</translation>
    </message>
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
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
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
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
