<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a zone&apos;s name and its offset from UTC</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a city&apos;s hint</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a city in a meeting line: its time, its name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city on another date in a meeting line: its weekday, its time, its name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MomentMarker</name>
    <message>
        <source>%1 d</source>
        <comment>days of a span</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city&apos;s line in the tray icon&apos;s tool tip: its name, its local time and its difference to the PC&apos;s time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the tray icon&apos;s tool tip: the displayed cities beyond its last city line</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Skin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Map view </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
