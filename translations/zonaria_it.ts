<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>la libreria dell&apos;atlante mondiale non è installata</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>la versione della libreria dell&apos;atlante mondiale non è utilizzabile</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>l&apos;atlante mondiale non contiene alcuna città</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>stessa ora di qui</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2 min</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2 h %3 min</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>avanti di %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>indietro di %1</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n giorno dopo</numerusform>
            <numerusform>%n giorni dopo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n giorno prima</numerusform>
            <numerusform>%n giorni prima</numerusform>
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
        <translation>Orologio aggiornato tramite %1  (correzione: %2 secondi)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Impossibile aggiornare l&apos;orologio di sistema</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1: operazione non riuscita</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Impossibile accedere al server %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>Il sistema ha chiesto la password di un amministratore, ma non è stata inserita.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Nessun servizio orario ha risposto.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>Il sistema regola da sé l&apos;orologio tramite NTP e non permette a nessun programma di impostarlo.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>Il servizio orario non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>Il servizio orario ha dato una risposta che questo programma non comprende.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>È arrivata una risposta da un programma diverso dal servizio orario e non è stata ritenuta attendibile.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>Il servizio orario si è rifiutato di impostare l&apos;orologio.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>Il servizio orario si è rifiutato di impostare l&apos;orologio (codice di uscita %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Questo programma non ha il permesso di impostare l&apos;orologio di sistema.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>Il sistema non accetta l&apos;ora del server.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Questo sistema non offre alcun modo per impostare l&apos;orologio.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>Il sistema si è rifiutato di impostare l&apos;orologio: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Hai scelto di non impostare l&apos;orologio.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>L&apos;ora del server differisce di %1 da quella di questo PC: se è corretta, imposta l&apos;orologio a mano.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>Il server chiede di non essere più interrogato (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Impossibile inviare la richiesta al server.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>Il nome del server è sconosciuto.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>L&apos;indirizzo del server indica una porta inesistente.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>L&apos;ora del server è fuori dall&apos;intervallo di valori che un orologio può assumere.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>Il server si è rifiutato di fornire l&apos;ora (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>L&apos;orologio del server stesso non è sincronizzato (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>La risposta del server non contiene alcuna ora.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Il server non ha risposto entro %n secondo.</numerusform>
            <numerusform>Il server non ha risposto entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Orologio aggiornato tramite %1. Per il rapporto di stato vedi le impostazioni Data e ora</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>L&apos;orologio del server orario è avanti di %1 rispetto all&apos;orologio di questo PC.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>L&apos;orologio del server orario è indietro di %1 rispetto all&apos;orologio di questo PC.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Questo PC: %1
Server orario: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Impostare l&apos;orologio di questo PC sull&apos;ora del server?</translation>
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
        <translation>oggi il sole non tramonta</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>oggi il sole non sorge</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>alba %1, tramonto %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>alba %1, oggi nessun tramonto</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>tramonto %1, oggi nessuna alba</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>notte</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>orario di lavoro</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>tempo libero</translation>
    </message>
    <message>
        <source>night</source>
        <translation>notte</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Qui</translation>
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
        <translation>%1 %2 qui</translation>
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
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1, tra %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, %2 fa</translation>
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
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>L&apos;aspetto delle etichette sulla mappa</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Guida di Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Impossibile trovare il manuale: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Nessun programma è riuscito ad aprire questo indirizzo: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Servizio orario di sistema</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Calendario</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>L&apos;anno visualizzato</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Mostra l&apos;anno precedente (Pag Su)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Mostra l&apos;anno successivo (Pag Giù)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>Il giorno scelto: i tasti freccia lo spostano; Invio o un doppio clic apre su quel giorno il pianificatore di riunioni</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, oggi</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Le città sulla mappa con la loro ora e data locali</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Visita il sito web di Halvex Limited</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Sito web di Halvex Limited</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Imposta orologio</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Imposta l&apos;orologio di sistema</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostra il calendario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Modifica le impostazioni del programma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Sincronizza orologio</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Mostra &amp;calendario</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Pianifica una riunione…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizza</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Mostra suggerimento</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Mostra il suggerimento della città sulla mappa</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Pianifica una riunione</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Mostra il giorno precedente (Pag Su)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Mostra il giorno successivo (Pag Giù)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Le ore qui e nelle città</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Una colonna per ogni ora della giornata qui, una riga per ogni città; Sinistra e Destra scelgono l&apos;ora, Pag Su e Pag Giù il giorno</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Inizio del lavoro</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Fine del lavoro</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>L&apos;ora selezionata</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Copia l&apos;ora selezionata come testo (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;Orario di lavoro:</translation>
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
        <translation>Nessuna informazione di stato disponibile</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>È in corso un aggiornamento dell&apos;orologio; il risultato apparirà qui.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Scegli il file della skin</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Skin (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Impostazioni di Zonaria</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 non è un file di skin valido</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>Impossibile aggiungere %1: non si può scrivere il file delle città aggiunte.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>Impossibile aggiungere %1: non si può scrivere il file %2.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Atlante mondiale non disponibile</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Atlante mondiale non disponibile: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Dati delle città da GeoNames, geonames.org, con licenza CC BY 4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Generale</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Impostazioni </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>&amp;Eseguire nell&apos;area di notifica?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Quando è minimizzato, mostra solo un&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>Avviare &amp;Zonaria all&apos;accesso</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Avvia il programma con la sessione del desktop, tramite la sua voce di avvio automatico</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Skin </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Il file con la skin della finestra del programma</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>File della skin</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Scegli una nuova skin</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>Oro&amp;logio</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Aggiornamento dell&apos;orologio di sistema </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>Ma&amp;i</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Seleziona questa opzione se il computer non ha una connessione a Internet</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>Manualm&amp;ente</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Imposta l&apos;orologio solo quando fai clic sul pulsante “Imposta orologio”</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automaticamente, &amp;ogni</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Imposta l&apos;orologio automaticamente, a intervalli regolari (se la connessione a Internet è sempre attiva)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Quante ore passano tra due aggiornamenti automatici dell&apos;orologio</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Intervallo di aggiornamento in ore</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>o&amp;ra</numerusform>
            <numerusform>o&amp;re</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automaticamente, con connessione via mo&amp;dem attiva</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Imposta l&apos;orologio a intervalli, quando è attiva una connessione via modem</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>&amp;Usa questo server orario:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Il nome del server orario su Internet</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Server orario</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Aggiorna &amp;subito</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Aggiorna subito l&apos;orologio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Il risultato dell&apos;ultimo aggiornamento dell&apos;orologio</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mappa</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Vista della mappa </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Scegli la vista più adatta alla tua zona</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Scegli la mappa da visualizzare</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Mondo, centrato sull&apos;&amp;Europa</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Mondo, centrato sull&apos;Ame&amp;rica</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Mondo, centrato sull&apos;Au&amp;stralasia</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa e As&amp;ia centrale</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>S&amp;olo America del Nord</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Mostrare l&apos;om&amp;bra della notte</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Mostra il giorno e la notte sulla mappa</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Non sovra&amp;pporre le etichette</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Sposta le etichette delle città perché non si sovrappongano e restino dentro la mappa</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Carattere...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Scegli il carattere dei nomi delle città sulla mappa</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>Ci&amp;ttà</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Città da visualizzare </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>&amp;Città</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>V&amp;isualizzate</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Digita una parte del nome per trovare qualsiasi città del mondo</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Cerca una città</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>L&apos;elenco completo delle città tra cui scegliere</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Città disponibili</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Aggiungi una città all&apos;elenco di quelle visualizzate</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Aggiungi città</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Rimuovi una città dall&apos;elenco di quelle visualizzate</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Rimuovi città</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>L&apos;elenco delle città da visualizzare sulla mappa selezionata</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Città visualizzate</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>Il sito web del produttore; fai clic per aprirlo</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Hal&amp;vex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Informazioni su Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex è un piccolo laboratorio che crea strumenti per il desktop discreti e affidabili: programmi che fanno bene una cosa sola, senza mettersi in mezzo.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria è gratuito. Idee, skin ed elenchi di città proposti dagli utenti sono sempre benvenuti; il sito web indicato nella pagina Informazioni spiega come contattarci.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
</TS>
