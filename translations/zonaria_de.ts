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
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation>Uhr mit %1 gestellt. Den Statusbericht finden Sie in der Systemsteuerung unter Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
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
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>Zonaria - Kalender</translation>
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
        <source>%1, %2, %3</source>
        <comment>a city on the map: name, local time, local date</comment>
        <translation>%1, %2, %3</translation>
    </message>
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
</context>
</TS>
