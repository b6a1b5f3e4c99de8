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
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>même heure qu’ici</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2&#xa0;h</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2&#xa0;min</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2&#xa0;h&#xa0;%3&#xa0;min</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n&#xa0;heure</numerusform>
            <numerusform>%n&#xa0;heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n&#xa0;minute</numerusform>
            <numerusform>%n&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 d’avance</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 de retard</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n&#xa0;jour plus tard</numerusform>
            <numerusform>%n&#xa0;jours plus tard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n&#xa0;jour plus tôt</numerusform>
            <numerusform>%n&#xa0;jours plus tôt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a zone&apos;s name and its offset from UTC</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
        <extracomment>%2 is a number of seconds with two or three decimals (&quot;3.25&quot;, &quot;-0.500&quot;): the form of the word that goes with a decimal number.</extracomment>
        <translation>Horloge mise à jour avec %1  (correction&#xa0;: %2&#xa0;secondes)</translation>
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
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n&#xa0;jour</numerusform>
            <numerusform>%n&#xa0;jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n&#xa0;heure</numerusform>
            <numerusform>%n&#xa0;heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n&#xa0;minute</numerusform>
            <numerusform>%n&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n&#xa0;seconde</numerusform>
            <numerusform>%n&#xa0;secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>Le système a demandé un mot de passe d’administrateur, qui n’a pas été saisi.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Aucun service de temps n’a répondu.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>Le système règle lui-même son horloge par NTP et ne laisse aucun programme la régler.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>Le service de temps n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>Le service de temps a donné une réponse que ce programme ne comprend pas.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Une réponse est venue d’un autre programme que le service de temps et n’a pas été jugée fiable.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>Le service de temps a refusé de régler l’horloge.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>Le service de temps a refusé de régler l’horloge (code de sortie %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Ce programme n’a pas le droit de régler l’horloge du système.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>Le système n’accepte pas l’heure du serveur.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Ce système n’offre aucun moyen de régler son horloge.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>Le système a refusé de régler l’horloge&#xa0;: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Vous avez choisi de ne pas régler l’horloge.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>L’heure du serveur s’écarte de %1 de celle de ce PC&#xa0;: si elle est juste, réglez l’horloge à la main.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>Le serveur demande à ne plus être interrogé (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>La requête n’a pas pu être envoyée au serveur.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>Le nom du serveur est inconnu.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>L’adresse du serveur indique un port qui n’existe pas.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>L’heure du serveur est hors de la plage à laquelle une horloge peut être réglée.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>Le serveur a refusé de donner son heure (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>L’horloge du serveur lui-même n’est pas synchronisée (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>La réponse du serveur ne contient aucune heure.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Le serveur n’a pas répondu dans le délai de %n&#xa0;seconde.</numerusform>
            <numerusform>Le serveur n’a pas répondu dans le délai de %n&#xa0;secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Horloge mise à jour avec %1. Consultez le rapport d’état dans les paramètres «&#xa0;Date et heure&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>L’horloge du serveur de temps avance de %1 sur celle de ce PC.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>L’horloge du serveur de temps retarde de %1 sur celle de ce PC.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Ce PC&#xa0;: %1
Serveur de temps&#xa0;: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Régler l’horloge de ce PC sur l’heure du serveur&#x202f;?</translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a city&apos;s hint</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>le soleil ne se couche pas aujourd’hui</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>le soleil ne se lève pas aujourd’hui</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>lever du soleil %1, coucher %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>lever du soleil %1, pas de coucher aujourd’hui</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>coucher du soleil %1, pas de lever aujourd’hui</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>heures de travail</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>temps libre</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Ici</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>%1 %2 ici</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a city in a meeting line: its time, its name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city on another date in a meeting line: its weekday, its time, its name</comment>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>MomentMarker</name>
    <message>
        <source>%1 d</source>
        <comment>days of a span</comment>
        <translation>%1&#xa0;j</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1, dans %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, il y a %2</translation>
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
    <name>TrayHint</name>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city&apos;s line in the tray icon&apos;s tool tip: its name, its local time and its difference to the PC&apos;s time</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the tray icon&apos;s tool tip: the displayed cities beyond its last city line</comment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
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
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle&#xa0;:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>Aspect des étiquettes de la carte</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Aide de Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Le manuel est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Aucun programme n’a pu ouvrir cette adresse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Service de temps du système</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Calendrier</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>L’année affichée</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Afficher l’année précédente (Page&#xa0;préc.)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Afficher l’année suivante (Page&#xa0;suiv.)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>Le jour choisi&#xa0;: les flèches le déplacent&#x202f;; Entrée ou un double-clic ouvre le planificateur de réunions sur ce jour</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, aujourd’hui</translation>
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
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Planifier une réunion…</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Afficher l’info-bulle</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Affiche l’info-bulle de la ville sur la carte</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Afficher la veille (Page&#xa0;préc.)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Afficher le lendemain (Page&#xa0;suiv.)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Heures ici et dans les villes</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Une colonne par heure de la journée ici, une ligne par ville&#x202f;; Gauche et Droite choisissent l’heure, Page&#xa0;préc. et Page&#xa0;suiv. le jour</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Fin du travail</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>&#xa0;h</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>L’heure choisie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Copier l’heure choisie sous forme de texte (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>Heures de &amp;travail&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>Aucune information d’état disponible</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Données des villes&#xa0;: GeoNames, geonames.org, sous licence CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Une mise à jour de l’horloge est en cours&#x202f;; son résultat s’affichera ici.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Choisir le fichier d’habillage</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Habillages (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Paramètres de Zonaria</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Paramètres </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>Exécuter dans la zone de &amp;notification&#x202f;?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Une fois réduit, n’afficher qu’une icône dans la zone de notification</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Habillage </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Fichier contenant l’habillage de la fenêtre du programme</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Fichier d’habillage</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Ch&amp;oisir...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Choisir un nouvel habillage</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Horloge</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Mise à jour de l’horloge système </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Choisissez cette option si votre ordinateur n’a pas de connexion Internet</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>&amp;Manuellement</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Régler l’horloge seulement quand vous cliquez sur le bouton «&#xa0;Régler l’horloge&#xa0;»</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automatiquement, &amp;toutes les</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Régler l’horloge automatiquement, à intervalles réguliers (si vous avez une connexion Internet permanente)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Nombre d’heures entre deux mises à jour automatiques de l’horloge</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Intervalle de mise à jour en heures</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>heu&amp;re</numerusform>
            <numerusform>heu&amp;res</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automatiquement, lor&amp;squ’une connexion commutée est active</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Régler l’horloge à intervalles, lorsqu’une connexion commutée est active</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>&amp;Utiliser ce serveur de temps&#xa0;:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Nom du serveur de temps Internet</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Serveur de temps</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Mettre à jour mainte&amp;nant</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Mettre à jour l’horloge maintenant</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Le résultat de la dernière mise à jour de l’horloge</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Vue de la carte </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Choisissez la vue de votre région</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Choisissez la carte à afficher</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Monde, centré sur l’&amp;Europe</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Monde, centré sur l’Améri&amp;que</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Monde, centré sur l’A&amp;ustralasie</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europe et Asie centra&amp;le</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>Amérique du Nord &amp;seulement</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Afficher la z&amp;one de nuit</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Afficher le jour et la nuit sur la carte</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Garder les é&amp;tiquettes séparées</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Écarter les noms de villes les uns des autres et les garder dans la carte</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Pol&amp;ice...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Choisir la police des noms de villes sur la carte</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;Villes</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Villes à afficher </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>V&amp;illes</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;ffichées</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Tapez une partie du nom d’une ville pour trouver n’importe quelle ville du monde</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>La liste complète des villes que vous pouvez choisir</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Villes disponibles</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Ajouter une ville à la liste des villes affichées</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Ajouter la ville</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Retirer une ville de la liste des villes affichées</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Retirer la ville</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>La liste des villes à afficher sur la carte choisie</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Villes affichées</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>Le site web de l’éditeur&#x202f;; cliquez pour l’ouvrir</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>À propos de Halve&amp;x</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>À propos de Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex est un petit atelier qui crée des outils de bureau discrets et fiables&#xa0;: des programmes qui font bien une seule chose et savent se faire oublier.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria est gratuit. Les idées, habillages et listes de villes de ses utilisateurs sont toujours les bienvenus&#x202f;; le site web indiqué dans l’onglet «&#xa0;À&#xa0;propos&#xa0;» explique comment nous joindre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>Impossible d’ajouter %1&#xa0;: le fichier des villes ajoutées ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>Impossible d’ajouter %1&#xa0;: le fichier %2 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Atlas mondial indisponible</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Atlas mondial indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 n’est pas un fichier d’habillage valide</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>Démarrer &amp;Zonaria à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Démarrer le programme avec la session du bureau, par son entrée de démarrage automatique</translation>
    </message>
</context>
</TS>
