<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>de wereldatlasbibliotheek is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>de versie van de wereldatlasbibliotheek is niet bruikbaar</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>de wereldatlas bevat geen steden</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>dezelfde tijd als hier</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2&#xa0;u</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2&#xa0;min</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2&#xa0;u %3&#xa0;min</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 voor</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 achter</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n dag later</numerusform>
            <numerusform>%n dagen later</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n dag eerder</numerusform>
            <numerusform>%n dagen eerder</numerusform>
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
        <translation>Klok bijgewerkt met %1  (correctie: %2&#xa0;seconden)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Kan de systeemklok niet bijwerken</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 is mislukt</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Kan server %1 niet bereiken</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>Het systeem vroeg om een beheerderswachtwoord, maar dat is niet ingevoerd.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Geen enkele tijdservice gaf antwoord.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>Het systeem houdt zijn klok zelf gelijk via NTP en laat geen enkel programma de klok instellen.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>De tijdservice antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>De tijdservice gaf een antwoord dat dit programma niet begrijpt.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Er kwam een antwoord van een ander programma dan de tijdservice; dat is genegeerd.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>De tijdservice weigerde de klok in te stellen.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>De tijdservice weigerde de klok in te stellen (afsluitstatus %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Dit programma heeft geen recht om de systeemklok in te stellen.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>Het systeem accepteert de tijd van de server niet.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Dit systeem biedt geen manier om de klok in te stellen.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>Het systeem weigerde de klok in te stellen: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>U hebt ervoor gekozen de klok niet in te stellen.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>De tijd van de server wijkt %1 af van die van deze pc: als die klopt, stel de klok dan met de hand in.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>De server vraagt om niet opnieuw benaderd te worden (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Het verzoek kon niet naar de server worden verzonden.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>De naam van de server is onbekend.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>Het adres van de server noemt een poort die niet bestaat.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>De tijd van de server valt buiten het bereik waarop een klok kan worden ingesteld.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>De server weigerde zijn tijd te geven (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>De eigen klok van de server is niet gesynchroniseerd (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>Het antwoord van de server bevat geen tijd.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>De server antwoordde niet binnen %n&#xa0;seconde.</numerusform>
            <numerusform>De server antwoordde niet binnen %n&#xa0;seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Klok bijgewerkt via %1. Zie de instellingen Datum en tijd voor het statusrapport</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>De klok van de tijdserver loopt %1 voor op de klok van deze pc.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>De klok van de tijdserver loopt %1 achter op de klok van deze pc.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Deze pc: %1
Tijdserver: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>De klok van deze pc op de tijd van de server zetten?</translation>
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
        <translation>de zon gaat vandaag niet onder</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>de zon komt vandaag niet op</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>zonsopkomst %1, zonsondergang %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>zonsopkomst %1, vandaag geen zonsondergang</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>zonsondergang %1, vandaag geen zonsopkomst</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nacht</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>werktijd</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>vrije tijd</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nacht</translation>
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
        <translation>ddd d MMM</translation>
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
        <translation>%1&#xa0;d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;u</translation>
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
        <translation>%1, over %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, %2 geleden</translation>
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
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>Zo zien de labels op de kaart eruit</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Help voor Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>De handleiding ontbreekt: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Geen enkel programma kon dit adres openen: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Tijdservice van het systeem</translation>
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
        <translation>Het getoonde jaar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Het jaar ervoor tonen (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Het jaar erna tonen (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>De gekozen dag: de pijltjestoetsen verplaatsen hem; Enter of dubbelklikken opent de vergaderplanner op die dag</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, vandaag</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>De steden op de kaart met hun lokale tijd en datum</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>De website van Halvex Limited bezoeken</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited op het web</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Klok instellen</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Systeemklok instellen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Kalender tonen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Programma-instellingen wijzigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Helpbestand openen</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>Klok &amp;synchroniseren</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>&amp;Kalender tonen</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>Vergadering &amp;plannen…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Tip tonen</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Toont de tip van de stad op de kaart</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Vergadering plannen</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>De dag ervoor tonen (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>De dag erna tonen (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Uren hier en in de steden</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Eén kolom per uur van de dag hier, één rij per stad; Links en Rechts kiezen het uur, Page Up en Page Down de dag</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Werk begint om</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Werk eindigt om</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>Het gekozen uur</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Het gekozen uur als tekst kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;Werktijden:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>tot</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>Geen statusinformatie beschikbaar</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>De klok wordt bijgewerkt; het resultaat verschijnt hier.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Skinbestand kiezen</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Skins (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Zonaria-instellingen</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 is geen geldig skinbestand</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>%1 kon niet worden toegevoegd: het bestand voor toegevoegde steden kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>%1 kon niet worden toegevoegd: het bestand %2 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Wereldatlas niet beschikbaar</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Wereldatlas niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Stedengegevens van GeoNames, geonames.org, onder licentie CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Instellingenpagina’s</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Instellingen </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>&amp;Uitvoeren in het systeemvak?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Bij minimaliseren alleen een pictogram in het systeemvak tonen</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;Zonaria starten bij aanmelden</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Het programma starten met de bureaubladsessie, via zijn autostart-item</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Skin </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Bestand met de skin voor het programmavenster</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Skinbestand</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Kiez&amp;en...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Een nieuwe skin kiezen</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Klok</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Systeemklok bijwerken </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nooit</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Kies dit als uw computer geen internetverbinding heeft</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>Hand&amp;matig</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>De klok alleen instellen wanneer u op de knop ‘Klok instellen’ klikt</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automatisch, &amp;elke</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>De klok automatisch met vaste tussenpozen instellen (als u een vaste internetverbinding hebt)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Hoeveel uur er tussen twee automatische klokupdates ligt</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Update-interval in uren</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>&amp;uur</numerusform>
            <numerusform>&amp;uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automatisch, bij actieve in&amp;belverbinding</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>De klok met tussenpozen instellen zolang er een inbelverbinding actief is</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>Deze &amp;tijdserver gebruiken:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Naam van de internettijdserver</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Tijdserver</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Nu bij&amp;werken</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>De klok nu bijwerken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Het resultaat van de laatste klokupdate</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>Kaa&amp;rt</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Kaartweergave </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Kies een kaartweergave die bij uw locatie past</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Kies de kaart die u wilt tonen</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Wereld, met &amp;Europa in het midden</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Wereld, met A&amp;merika in het midden</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Wereld, met Aus&amp;tralazië in het midden</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa en &amp;Centraal-Azië</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>Alleen &amp;Noord-Amerika</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Nachtzij&amp;de van de aarde tonen</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Dag en nacht op de kaart tonen</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Labels &amp;uit elkaar houden</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Stadslabels zo verschuiven dat ze elkaar niet overlappen en binnen de kaart blijven</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Lettertype...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Het lettertype voor de steden op de kaart kiezen</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;Steden</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Te tonen steden </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>S&amp;teden</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergegeven</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Typ een deel van een plaatsnaam om elke stad ter wereld te vinden</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Elke stad zoeken</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>De volledige lijst met steden waaruit u kunt kiezen</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Beschikbare steden</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Een stad toevoegen aan de lijst met weergegeven steden</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Stad toevoegen</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Een stad verwijderen uit de lijst met weergegeven steden</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Stad verwijderen</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>De lijst met steden die u op de gekozen kaart wilt tonen</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Weergegeven steden</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>De website van de maker; klik om hem te openen</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Over Hal&amp;vex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Over Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex is een kleine werkplaats die rustige, betrouwbare bureaubladprogramma’s maakt: programma’s die één taak goed doen en niet in de weg zitten.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria is gratis te gebruiken. Ideeën, skins en stedenlijsten van gebruikers zijn altijd welkom; op de website op de pagina ‘Over’ staat hoe u ons kunt bereiken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
