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
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation>Reloj actualizado con %1. Consulte Panel de control, Fecha y hora para ver el informe de estado</translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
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
        <translation>Zonaria - Calendario</translation>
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
        <source>%1, %2, %3</source>
        <comment>a city on the map: name, local time, local date</comment>
        <translation>%1, %2, %3</translation>
    </message>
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
</context>
</TS>
