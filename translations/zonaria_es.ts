<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>la biblioteca del atlas mundial no está instalada</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>la versión de la biblioteca del atlas mundial no es utilizable</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>el atlas mundial no contiene ciudades</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>la misma hora que aquí</translation>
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
        <translation>%1%2&#xa0;h %3&#xa0;min</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 menos</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n día después</numerusform>
            <numerusform>%n días después</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n día antes</numerusform>
            <numerusform>%n días antes</numerusform>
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
        <translation>Reloj actualizado con %1  (corrección: %2 segundos)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>No se pudo actualizar el reloj del sistema</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Error de %1</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>No se puede acceder al servidor %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>El sistema pidió una contraseña de administrador y no se introdujo.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Ningún servicio de hora respondió.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>El sistema mantiene su reloj en hora por sí mismo mediante NTP y no deja que ningún programa lo ajuste.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>El servicio de hora no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>El servicio de hora dio una respuesta que este programa no entiende.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Llegó una respuesta de un programa distinto del servicio de hora y no se consideró fiable.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>El servicio de hora se negó a ajustar el reloj.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>El servicio de hora se negó a ajustar el reloj (estado de salida %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Este programa no tiene permiso para ajustar el reloj del sistema.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>El sistema no acepta la hora del servidor.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Este sistema no ofrece ninguna forma de ajustar su reloj.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>El sistema se negó a ajustar el reloj: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Ha elegido no ajustar el reloj.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>La hora del servidor difiere en %1 de la de este PC: si es correcta, ajuste el reloj a mano.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>El servidor pide que no se le vuelva a consultar (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>No se pudo enviar la solicitud al servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>El nombre del servidor es desconocido.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>La dirección del servidor indica un puerto que no existe.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>La hora del servidor está fuera del intervalo al que se puede ajustar un reloj.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>El servidor se negó a dar su hora (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>El propio reloj del servidor no está sincronizado (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>La respuesta del servidor no contiene ninguna hora.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>El servidor no respondió en %n&#xa0;segundo.</numerusform>
            <numerusform>El servidor no respondió en %n&#xa0;segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Reloj actualizado con %1. Consulte el informe de estado en la configuración de Fecha y hora</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>El reloj del servidor de hora va %1 por delante del reloj de este PC.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>El reloj del servidor de hora va %1 por detrás del reloj de este PC.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Este PC: %1
Servidor de hora: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>¿Ajustar el reloj de este PC a la hora del servidor?</translation>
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
        <translation>hoy el sol no se pone</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>hoy el sol no sale</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>salida del sol %1, puesta %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>salida del sol %1, hoy sin puesta</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>puesta del sol %1, hoy sin salida</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>horario laboral</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>tiempo libre</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Aquí</translation>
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
        <translation>%1 %2 aquí</translation>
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
        <translation>%1, dentro de %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, hace %2</translation>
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
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>E&amp;stilo:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>Así se verán las etiquetas del mapa</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Ayuda de Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Falta el manual: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Ningún programa pudo abrir esta dirección: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Servicio de hora del sistema</translation>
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
        <translation>El año mostrado</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Mostrar el año anterior (Re Pág)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Mostrar el año siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>El día elegido: las teclas de flecha lo mueven; Intro o un doble clic abre el planificador de reuniones para ese día</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Días</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, hoy</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Visitar Halvex Limited en la web</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited en la web</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Las ciudades del mapa con su hora y fecha locales</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Ajustar el reloj del sistema</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostrar el calendario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Cambiar la configuración del programa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Abrir el archivo de ayuda</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Sincronizar reloj</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Mostrar &amp;calendario</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Planificar una reunión…</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Mostrar la información</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Muestra la información de la ciudad en el mapa</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Planificar una reunión</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Mostrar el día anterior (Re Pág)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Mostrar el día siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Horas aquí y en las ciudades</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Una columna por hora del día aquí, una fila por ciudad; Izquierda y Derecha eligen la hora, Re Pág y Av Pág el día</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Inicio de la jornada</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Fin de la jornada</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>La hora elegida</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Copiar la hora elegida como texto (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>Horario &amp;laboral:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>No hay información de estado disponible</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Datos de ciudades de GeoNames, geonames.org, con licencia CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Hay una actualización del reloj en curso; su resultado aparecerá aquí.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Elegir archivo de apariencia</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Apariencias (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Configuración de Zonaria</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Configuración </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>¿Ejecutar en la bandeja del &amp;sistema?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Al minimizar, mostrar solo un icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Apariencia </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Archivo con la apariencia de la ventana del programa</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Archivo de apariencia</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Elegir una nueva apariencia</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Reloj</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Actualizar el reloj del sistema </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Elija esta opción si su equipo no tiene conexión a Internet</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>Man&amp;ualmente</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Ajustar el reloj solo al hacer clic en el botón «Ajustar reloj»</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automáticamente, c&amp;ada</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Ajustar el reloj automáticamente a intervalos regulares (si tiene una conexión permanente a Internet)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Cuántas horas pasan entre dos actualizaciones automáticas del reloj</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Intervalo de actualización en horas</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>&amp;hora</numerusform>
            <numerusform>&amp;horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Automáticamente, con una cone&amp;xión de acceso telefónico activa</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Ajustar el reloj a intervalos mientras haya una conexión de acceso telefónico activa</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>Usar es&amp;te servidor de hora:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Nombre del servidor de hora de Internet</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Servidor de hora</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Actuali&amp;zar ahora</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Actualizar el reloj ahora</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>El resultado de la última actualización del reloj</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Vista del mapa </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Elija la vista según su ubicación</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Elija el mapa que desea mostrar</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Mundo, centrado en &amp;Europa</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Mundo, centrado en &amp;América</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Mundo, centrado en Austra&amp;lasia</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa y Asia cen&amp;tral</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>Solo América del N&amp;orte</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Mostrar la zona de &amp;noche</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Mostrar el día y la noche en el mapa</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Mantener las etiquetas se&amp;paradas</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Separar los nombres de las ciudades entre sí y mantenerlos dentro del mapa</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Seleccionar la fuente de los nombres de ciudades en el mapa</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;Ciudades</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Ciudades que se muestran </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>C&amp;iudades</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Mos&amp;tradas</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Escriba parte del nombre de una ciudad para encontrar cualquier ciudad del mundo</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Buscar una ciudad</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>La lista completa de ciudades entre las que puede elegir</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Ciudades disponibles</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Añadir una ciudad a la lista de las que se muestran</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Añadir ciudad</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Quitar una ciudad de la lista de las que se muestran</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Quitar ciudad</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>La lista de ciudades que desea mostrar en el mapa seleccionado</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Ciudades mostradas</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>El sitio web del fabricante; haga clic para abrirlo</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Acerca de Hal&amp;vex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Acerca de Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex es un pequeño taller que crea herramientas de escritorio discretas y fiables: programas que hacen bien una sola tarea y no estorban.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria es de uso gratuito. Las ideas, apariencias y listas de ciudades de sus usuarios siempre son bienvenidas; el sitio web de la página «Acerca&#xa0;de» indica cómo ponerse en contacto con nosotros.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>No se pudo añadir %1: no se puede escribir el archivo de ciudades añadidas.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>No se pudo añadir %1: no se puede escribir el archivo %2.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Atlas mundial no disponible</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Atlas mundial no disponible: %1</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 no es un archivo de apariencia válido</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;Iniciar Zonaria al entrar en la sesión</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Iniciar el programa con la sesión del escritorio, mediante su entrada de inicio automático</translation>
    </message>
</context>
</TS>
