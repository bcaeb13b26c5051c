<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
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
        <translation>Curseur</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Paramètre %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>Impossible d’afficher %1 : il contient plus de %2 valeurs, davantage que cet ordinateur ne peut tracer.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>Impossible d’afficher %1 : ses données sont endommagées.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Jeu de réglages</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Mises à jour de l&apos;application...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Veuillez choisir un fichier journal</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (course incomplète)</translation>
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
