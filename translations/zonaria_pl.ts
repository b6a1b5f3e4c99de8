<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>biblioteka atlasu świata nie jest zainstalowana</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>wersja biblioteki atlasu świata nie nadaje się do użytku</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>atlas świata nie zawiera żadnych miast</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>ten sam czas co tutaj</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2&#xa0;godz.</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2&#xa0;min</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2&#xa0;godz. %3&#xa0;min</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>o %1 później</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>o %1 wcześniej</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>jutro</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>wczoraj</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n dzień później</numerusform>
            <numerusform>%n dni później</numerusform>
            <numerusform>%n dni później</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n dzień wcześniej</numerusform>
            <numerusform>%n dni wcześniej</numerusform>
            <numerusform>%n dni wcześniej</numerusform>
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
        <translation>Zegar zsynchronizowano z serwerem %1  (korekta: %2&#xa0;s)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Nie można ustawić zegara systemowego</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 – niepowodzenie</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Nie można połączyć się z serwerem %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>System poprosił o hasło administratora, ale nie zostało ono podane.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Żadna usługa czasu nie odpowiedziała.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>System sam utrzymuje dokładny czas przez NTP i nie pozwala go ustawiać żadnemu programowi.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>Usługa czasu nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>Usługa czasu udzieliła odpowiedzi, której ten program nie rozumie.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Odpowiedź nadeszła od innego programu niż usługa czasu i została odrzucona.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>Usługa czasu odmówiła ustawienia zegara.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>Usługa czasu odmówiła ustawienia zegara (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Ten program nie ma uprawnień do ustawiania zegara systemowego.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>System nie przyjmuje czasu serwera.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Ten system nie umożliwia ustawienia zegara.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>System odmówił ustawienia zegara: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Zrezygnowano z ustawienia zegara.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>Czas serwera różni się od czasu tego komputera o %1: jeśli jest poprawny, ustaw zegar ręcznie.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>Serwer prosi, aby więcej go nie odpytywać (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Nie można wysłać zapytania do serwera.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>Nazwa serwera jest nieznana.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>Adres serwera wskazuje nieistniejący port.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>Czas serwera wykracza poza zakres, na który można ustawić zegar.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>Serwer odmówił podania czasu (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>Własny zegar serwera nie jest zsynchronizowany (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>Odpowiedź serwera nie zawiera czasu.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Serwer nie odpowiedział w ciągu %n&#xa0;sekundy.</numerusform>
            <numerusform>Serwer nie odpowiedział w ciągu %n&#xa0;sekund.</numerusform>
            <numerusform>Serwer nie odpowiedział w ciągu %n&#xa0;sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Zegar zsynchronizowano za pomocą „%1”. Raport o stanie można znaleźć w ustawieniach, w sekcji „Data i czas”</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>Zegar serwera czasu spieszy się o %1 względem zegara tego komputera.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>Zegar serwera czasu spóźnia się o %1 względem zegara tego komputera.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Ten komputer: %1
Serwer czasu: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Ustawić zegar tego komputera według czasu serwera?</translation>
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
        <translation>słońce dziś nie zachodzi</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>słońce dziś nie wschodzi</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>wschód słońca %1, zachód %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>wschód słońca %1, dziś bez zachodu</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>zachód słońca %1, dziś bez wschodu</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noc</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>godziny pracy</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>czas wolny</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noc</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Tutaj</translation>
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
        <translation>%1 %2 tutaj</translation>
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
        <translation>%1&#xa0;d.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;godz.</translation>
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
        <translation>%1, za %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, %2 temu</translation>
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
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Styl:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbĄąŻż</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>Tak będą wyglądać etykiety na mapie</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Pomoc programu Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Brak podręcznika: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Żaden program nie mógł otworzyć tego adresu: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Systemowa usługa czasu</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Kalendarz</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>Wyświetlany rok</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Pokaż poprzedni rok (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Pokaż następny rok (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>Wybrany dzień: klawisze strzałek przesuwają wybór; Enter lub dwukrotne kliknięcie otwiera planowanie spotkania na ten dzień</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Dni</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, dzisiaj</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Miasta na mapie z ich czasem lokalnym i datą</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Odwiedź witrynę Halvex Limited</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Witryna Halvex Limited</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Ustaw zegar</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Ustaw zegar systemowy</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Pokaż kalendarz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Zmień ustawienia programu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Otwórz pomoc</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Synchronizuj zegar</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Pokaż &amp;kalendarz</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Zaplanuj spotkanie…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Pokaż podpowiedź</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Pokazuje podpowiedź miasta na mapie</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Planowanie spotkania</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Pokaż poprzedni dzień (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Pokaż następny dzień (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Godziny tutaj i w miastach</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Jedna kolumna na każdą godzinę dnia tutaj, jeden wiersz na każde miasto; strzałki w lewo i w prawo wybierają godzinę, Page Up i Page Down – dzień</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Początek pracy</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>Wybrana godzina</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Skopiuj wybraną godzinę jako tekst (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;Godziny pracy:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>Brak informacji o stanie</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Trwa synchronizacja zegara; jej wynik pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Wybierz plik skórki</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Skórki (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Ustawienia programu Zonaria</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 nie jest prawidłowym plikiem skórki</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>Nie można dodać miasta %1: nie można zapisać pliku dodanych miast.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>Nie można dodać miasta %1: nie można zapisać pliku %2.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Atlas świata jest niedostępny</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Atlas świata jest niedostępny: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Dane miast: GeoNames, geonames.org, na licencji CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Ogólne</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Ustawienia </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>Działać w &amp;tacce systemowej?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Po zminimalizowaniu pokazuj tylko ikonę w tacce systemowej</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;Uruchamiaj Zonarię po zalogowaniu</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Uruchamiaj program razem z sesją pulpitu, przez jego wpis autostartu</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Skórka </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Plik ze skórką okna programu</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Plik skórki</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Wybierz nową skórkę</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Zegar</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Synchronizacja zegara systemowego </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nigdy</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Wybierz, jeśli komputer nie ma połączenia z Internetem</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>Ręczn&amp;ie</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Ustawiaj zegar tylko po kliknięciu przycisku „Ustaw zegar”</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>&amp;Automatycznie, co</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Ustawiaj zegar automatycznie w regularnych odstępach (jeśli masz stałe połączenie z Internetem)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Ile godzin mija między dwiema automatycznymi synchronizacjami zegara</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Odstęp między synchronizacjami w godzinach</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>&amp;godz.</numerusform>
            <numerusform>&amp;godz.</numerusform>
            <numerusform>&amp;godz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automatycznie, gdy aktywne jest połączenie &amp;dodzwaniane</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Ustawiaj zegar w odstępach, gdy aktywne jest połączenie dodzwaniane</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>&amp;Użyj tego serwera czasu:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Nazwa internetowego serwera czasu</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Serwer czasu</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Synchronizuj t&amp;eraz</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Zsynchronizuj zegar teraz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Wynik ostatniej synchronizacji zegara</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Widok mapy </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Wybierz widok mapy dla swojego regionu</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Wybierz mapę do wyświetlenia</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Świat, w centrum &amp;Europa</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Świat, w centrum &amp;Ameryka</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Świat, w centrum Austra&amp;lazja</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa i Azja Środ&amp;kowa</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>&amp;Tylko Ameryka Północna</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Pokazuj &amp;nocną stronę Ziemi</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Pokazuj dzień i noc na mapie</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Rozs&amp;uwaj etykiety</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Rozsuwaj etykiety miast tak, aby nie nachodziły na siebie i nie wychodziły poza mapę</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Czcionka...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Wybierz czcionkę nazw miast na mapie</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>Mia&amp;sta</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Wyświetlane miasta </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>M&amp;iasta</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Wyświetlane</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Wpisz fragment nazwy, aby znaleźć dowolne miasto na świecie</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Szukaj dowolnego miasta</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>Pełna lista miast do wyboru</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Dostępne miasta</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Dodaj miasto do listy wyświetlanych</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Dodaj miasto</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Usuń miasto z listy wyświetlanych</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Usuń miasto</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>Lista miast do wyświetlenia na wybranej mapie</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Wyświetlane miasta</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>Witryna producenta; kliknij, aby ją otworzyć</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>O &amp;firmie Halvex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>O firmie Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex to mały warsztat, który tworzy dyskretne, niezawodne narzędzia na pulpit: programy, które dobrze wykonują jedno zadanie i nie wchodzą w drogę.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria jest darmowa. Pomysły, skórki i listy miast od użytkowników są zawsze mile widziane; jak się z nami skontaktować, podaje witryna wymieniona na stronie „O programie”.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
</TS>
