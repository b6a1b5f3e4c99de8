<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>la bibliothèque de l’atlas mondial n’est pas installée</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>la version de la bibliothèque de l’atlas mondial n’est pas utilisable</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>l’atlas mondial ne contient aucune ville</translation>
    </message>
</context>
<context>
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation>Horloge mise à jour avec %1. Consultez Panneau de configuration, Date et heure pour le rapport d’état</translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
        <translation>Horloge mise à jour avec %1  (correction : %2 secondes)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Impossible de mettre à jour l’horloge système</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Échec de %1</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Impossible d’accéder au serveur %1</translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Calendrier</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Visiter Halvex Limited sur le Web</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited sur le Web</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Les villes de la carte avec leur heure et leur date locales</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Régler l’horloge</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Régler l’horloge système</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Modifier les paramètres du programme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Ouvrir le fichier d’aide</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a city on the map: name, local time, local date</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Synchroniser l’horloge</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Afficher le &amp;calendrier</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
</context>
</TS>
