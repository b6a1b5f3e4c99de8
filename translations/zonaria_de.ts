<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>die Weltatlas-Bibliothek ist nicht installiert</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>die Version der Weltatlas-Bibliothek ist nicht verwendbar</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>der Weltatlas enthält keine Städte</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>gleiche Zeit wie hier</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2&#xa0;Std.</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2&#xa0;Min.</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2&#xa0;Std. %3&#xa0;Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
        <translation>%1 voraus</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 zurück</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n Tag später</numerusform>
            <numerusform>%n Tage später</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n Tag früher</numerusform>
            <numerusform>%n Tage früher</numerusform>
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
        <translation>Uhr mit %1 gestellt  (Korrektur: %2 Sekunden)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Die Systemuhr konnte nicht gestellt werden</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Der Server %1 ist nicht erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>Das System hat nach einem Administratorpasswort gefragt, es wurde aber nicht eingegeben.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Kein Zeitdienst hat geantwortet.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>Das System hält seine Uhr selbst per NTP richtig und lässt sie von keinem Programm stellen.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>Der Zeitdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>Der Zeitdienst hat eine Antwort gegeben, die dieses Programm nicht versteht.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Eine Antwort kam von einem anderen Programm als dem Zeitdienst und wurde verworfen.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>Der Zeitdienst hat sich geweigert, die Uhr zu stellen.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>Der Zeitdienst hat sich geweigert, die Uhr zu stellen (Exit-Status %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Dieses Programm darf die Systemuhr nicht stellen.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>Das System nimmt die Zeit des Servers nicht an.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Dieses System bietet keine Möglichkeit, seine Uhr zu stellen.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>Das System hat sich geweigert, die Uhr zu stellen: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Sie haben sich entschieden, die Uhr nicht zu stellen.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>Die Zeit des Servers weicht um %1 von der dieses PCs ab: Wenn sie stimmt, stellen Sie die Uhr von Hand.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>Der Server bittet darum, nicht mehr angefragt zu werden (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Die Anfrage konnte nicht an den Server gesendet werden.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>Der Name des Servers ist unbekannt.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>Die Adresse des Servers nennt einen Port, den es nicht gibt.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>Die Zeit des Servers liegt außerhalb des Bereichs, auf den sich eine Uhr stellen lässt.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>Der Server hat sich geweigert, seine Zeit zu nennen (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>Die eigene Uhr des Servers ist nicht synchronisiert (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>Die Antwort des Servers enthält keine Zeit.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Der Server hat nicht innerhalb von %n&#xa0;Sekunde geantwortet.</numerusform>
            <numerusform>Der Server hat nicht innerhalb von %n&#xa0;Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Uhr mit %1 gestellt. Den Statusbericht finden Sie in den Einstellungen unter „Datum und Uhrzeit“</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>Die Uhr des Zeitservers geht gegenüber der Uhr dieses PCs um %1 vor.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>Die Uhr des Zeitservers geht gegenüber der Uhr dieses PCs um %1 nach.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Dieser PC: %1
Zeitserver: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Die Uhr dieses PCs auf die Zeit des Servers stellen?</translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a city&apos;s hint</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>die Sonne geht heute nicht unter</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>die Sonne geht heute nicht auf</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>Sonnenaufgang %1, Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>Sonnenaufgang %1, heute kein Sonnenuntergang</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>Sonnenuntergang %1, heute kein Sonnenaufgang</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>Freizeit</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>ddd d. MMM</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>%1 %2 hier</translation>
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
        <translation>%1&#xa0;T.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1&#xa0;Min.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, vor %2</translation>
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
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>So sehen die Beschriftungen auf der Karte aus</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Zonaria-Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Das Handbuch fehlt: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Kein Programm konnte diese Adresse öffnen: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Zeitdienst des Systems</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Kalender</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>Das angezeigte Jahr</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Das Jahr davor anzeigen (Bild auf)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Das Jahr danach anzeigen (Bild ab)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>Der gewählte Tag: Die Pfeiltasten verschieben ihn; die Eingabetaste oder ein Doppelklick öffnet den Besprechungsplaner für diesen Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, heute</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Halvex Limited im Web besuchen</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited im Web</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Die Städte auf der Karte mit ihrer Ortszeit und ihrem Datum</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Systemuhr stellen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Programmeinstellungen ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Hilfedatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>Uhr &amp;synchronisieren</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>&amp;Kalender anzeigen</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>Besprechung &amp;planen…</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Hinweis zeigen</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Zeigt den Hinweis der Stadt auf der Karte</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Besprechung planen</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Den Tag davor anzeigen (Bild auf)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Den Tag danach anzeigen (Bild ab)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Stunden hier und in den Städten</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Eine Spalte je Stunde des Tages hier, eine Zeile je Stadt; Links und Rechts wählen die Stunde, Bild auf und Bild ab den Tag</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Arbeitsbeginn</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Arbeitsende</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>Die gewählte Stunde</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Die gewählte Stunde als Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;Arbeitszeit:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>Keine Statusinformationen verfügbar</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Städtedaten von GeoNames, geonames.org, lizenziert unter CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Die Uhr wird gerade aktualisiert; das Ergebnis erscheint hier.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Skin-Datei auswählen</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Skins (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Zonaria-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Einstellungen </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>Im S&amp;ystemabschnitt ausführen?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Beim Minimieren nur ein Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Skin </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Datei mit dem Skin für das Programmfenster</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Skin-Datei</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Einen neuen Skin auswählen</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Systemuhr aktualisieren </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Wählen Sie dies, wenn Ihr Computer keine Internetverbindung hat</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Die Uhr nur stellen, wenn Sie auf die Schaltfläche „Uhr stellen“ klicken</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automatisch, a&amp;lle</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Die Uhr automatisch in regelmäßigen Abständen stellen (wenn Sie eine ständige Internetverbindung haben)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Wie viele Stunden zwischen zwei automatischen Aktualisierungen der Uhr liegen</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Aktualisierungsintervall in Stunden</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>S&amp;tunde</numerusform>
            <numerusform>S&amp;tunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automatisch bei aktiver &amp;Wählverbindung</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Die Uhr in Abständen stellen, solange eine Wählverbindung aktiv ist</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>Diesen &amp;Zeitserver verwenden:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Name des Internet-Zeitservers</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Zeitserver</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Jetzt aktualisie&amp;ren</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Die Uhr jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Das Ergebnis der letzten Aktualisierung der Uhr</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Kartenansicht </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Kartenansicht für Ihren Standort wählen</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Wählen Sie die Karte, die angezeigt werden soll</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Welt, mit &amp;Europa in der Mitte</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Welt, mit Ame&amp;rika in der Mitte</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Welt, mit Aus&amp;tralasien in der Mitte</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa und &amp;Zentralasien</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>Nur &amp;Nordamerika</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Na&amp;chtseite anzeigen</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Tag und Nacht auf der Karte zeigen</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Beschriftungen &amp;getrennt halten</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Städtenamen so verschieben, dass sie sich nicht überdecken und innerhalb der Karte bleiben</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Schri&amp;ftart...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Die Schriftart für die Städtenamen auf der Karte auswählen</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;Städte</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Angezeigte Städte </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>Stä&amp;dte</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Ange&amp;zeigt</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Geben Sie einen Teil eines Städtenamens ein, um eine beliebige Stadt der Welt zu finden</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Beliebige Stadt suchen</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>Die vollständige Liste der Städte, aus denen Sie wählen können</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Verfügbare Städte</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Eine Stadt zur Liste der angezeigten Städte hinzufügen</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Stadt hinzufügen</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Eine Stadt aus der Liste der angezeigten Städte entfernen</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Stadt entfernen</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>Die Liste der Städte, die auf der gewählten Karte angezeigt werden sollen</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Angezeigte Städte</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>Die Website des Herstellers; zum Öffnen klicken</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Über Hal&amp;vex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Über Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex ist eine kleine Werkstatt, die unaufdringliche, verlässliche Desktop-Werkzeuge herstellt: Programme, die eine Aufgabe gut erledigen und nicht im Weg stehen.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria ist kostenlos. Ideen, Skins und Städtelisten der Benutzer sind jederzeit willkommen; wie Sie uns erreichen, erfahren Sie auf der Website, die auf der Seite „Über“ steht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>%1 konnte nicht hinzugefügt werden: Die Datei für hinzugefügte Städte kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>%1 konnte nicht hinzugefügt werden: Die Datei %2 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Weltatlas nicht verfügbar</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Weltatlas nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 ist keine gültige Skin-Datei</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>Zonaria beim Anmel&amp;den starten</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Das Programm mit der Desktop-Sitzung starten, über seinen Autostart-Eintrag</translation>
    </message>
</context>
</TS>
