<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>a biblioteca do atlas mundial não está instalada</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>a versão da biblioteca do atlas mundial não pode ser usada</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>o atlas mundial não contém nenhuma cidade</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>mesmo horário que aqui</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 à frente</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 atrás</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n dia depois</numerusform>
            <numerusform>%n dias depois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n dia antes</numerusform>
            <numerusform>%n dias antes</numerusform>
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
        <translation>Relógio atualizado usando %1  (correção: %2 segundos)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Não foi possível atualizar o relógio do sistema</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 falhou</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Não foi possível acessar o servidor %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>O sistema pediu a senha de um administrador, mas ela não foi informada.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Nenhum serviço de horário respondeu.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>O sistema mantém o próprio relógio certo via NTP e não permite que nenhum programa o ajuste.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>O serviço de horário não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>O serviço de horário deu uma resposta que este programa não entende.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Uma resposta veio de outro programa que não o serviço de horário e não foi considerada confiável.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>O serviço de horário se recusou a ajustar o relógio.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>O serviço de horário se recusou a ajustar o relógio (código de saída %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>Este programa não tem permissão para ajustar o relógio do sistema.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>O sistema não aceita o horário do servidor.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>Este sistema não oferece nenhuma forma de ajustar o relógio.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>O sistema se recusou a ajustar o relógio: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Você optou por não ajustar o relógio.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>O horário do servidor difere %1 do deste PC: se estiver certo, ajuste o relógio manualmente.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>O servidor pede para não ser consultado novamente (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Não foi possível enviar a solicitação ao servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>O nome do servidor é desconhecido.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>O endereço do servidor indica uma porta que não existe.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>O horário do servidor está fora do intervalo para o qual um relógio pode ser ajustado.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>O servidor se recusou a informar o horário (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>O próprio relógio do servidor não está sincronizado (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>A resposta do servidor não contém nenhum horário.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>O servidor não respondeu em %n segundo.</numerusform>
            <numerusform>O servidor não respondeu em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Relógio atualizado usando %1. Veja o relatório de status nas configurações de Data e Hora</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>O relógio do servidor de horário está %1 adiantado em relação ao relógio deste PC.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>O relógio do servidor de horário está %1 atrasado em relação ao relógio deste PC.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Este PC: %1
Servidor de horário: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Ajustar o relógio deste PC para o horário do servidor?</translation>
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
        <translation>o sol não se põe hoje</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>o sol não nasce hoje</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>nascer do sol %1, pôr do sol %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>nascer do sol %1, sem pôr do sol hoje</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>pôr do sol %1, sem nascer do sol hoje</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noite</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>horário de trabalho</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>tempo livre</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noite</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Aqui</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>%1 %2 aqui</translation>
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
        <translation>%1 d</translation>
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
        <translation>%1, daqui a %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, há %2</translation>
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
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Não foi possível salvar as configurações em %1: %2</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>A aparência dos rótulos no mapa</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Ajuda do Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>O manual não foi encontrado: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Nenhum programa conseguiu abrir este endereço: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Serviço de horário do sistema</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Calendário</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>O ano exibido</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Mostra o ano anterior (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Mostra o ano seguinte (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>O dia escolhido: as teclas de seta o movem; Enter ou um clique duplo abre o planejador de reuniões nesse dia</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Dias</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, hoje</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>As cidades no mapa com a hora e a data locais</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Abre o site da Halvex Limited</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Site da Halvex Limited</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Ajustar relógio</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Ajusta o relógio do sistema</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostra o calendário</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Altera as configurações do programa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Abre a ajuda</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Sincronizar relógio</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Mostrar &amp;calendário</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Planejar uma reunião…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>Sa&amp;ir</translation>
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
        <source>Show hint</source>
        <translation>Mostrar dica</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Mostra a dica da cidade no mapa</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Planejar uma reunião</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Mostra o dia anterior (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Mostra o dia seguinte (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>As horas aqui e nas cidades</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Uma coluna por hora do dia aqui, uma linha por cidade; Esquerda e Direita escolhem a hora, Page Up e Page Down o dia</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Fim do trabalho</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>A hora selecionada</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Copia a hora selecionada como texto (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>Horário de &amp;trabalho:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>até</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>Nenhuma informação de status disponível</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Uma atualização do relógio está em andamento; o resultado aparecerá aqui.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Escolher arquivo de skin</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Skins (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Configurações do Zonaria</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 não é um arquivo de skin válido</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>Não foi possível adicionar %1: o arquivo das cidades adicionadas não pode ser gravado.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>Não foi possível adicionar %1: o arquivo %2 não pode ser gravado.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Atlas mundial indisponível</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Atlas mundial indisponível: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Dados das cidades do GeoNames, geonames.org, sob a licença CC BY 4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas das configurações</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Geral</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Configurações </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>&amp;Executar na bandeja do sistema?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>Mostra apenas um ícone na bandeja do sistema quando minimizado</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;Iniciar o Zonaria ao entrar na sessão</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Inicia o programa junto com a sessão da área de trabalho, por meio da sua entrada de início automático</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Skin </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>O arquivo com a skin da janela do programa</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Arquivo de skin</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>E&amp;scolher...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Escolhe uma nova skin</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>Re&amp;lógio</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Atualização do relógio do sistema </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Selecione esta opção se o seu computador não tem conexão com a Internet</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>Manualm&amp;ente</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Ajusta o relógio somente quando você clica no botão “Ajustar relógio”</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Automaticamente, a &amp;cada</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Ajusta o relógio automaticamente, em intervalos regulares (use se você tem conexão permanente com a Internet)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Quantas horas se passam entre duas atualizações automáticas do relógio</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Intervalo de atualização em horas</translation>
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
        <translation>Automaticamente, com conexão di&amp;scada ativa</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Ajusta o relógio em intervalos, enquanto uma conexão discada estiver ativa</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>&amp;Usar este servidor de horário:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>O nome do servidor de horário da Internet</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Servidor de horário</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>Atualizar ag&amp;ora</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Atualiza o relógio agora</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>O resultado da última atualização do relógio</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Visualização do mapa </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Escolha a visualização adequada à sua região</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Escolha o mapa que você quer exibir</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Mundo, centrado na &amp;Europa</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Mundo, centrado na Amé&amp;rica</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Mundo, centrado na Aus&amp;tralásia</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Europa e Ásia &amp;Central</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>S&amp;omente América do Norte</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Mostrar a &amp;sombra da noite</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Mostra a noite e o dia no mapa</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Manter os rótulos se&amp;parados</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Afasta os rótulos das cidades uns dos outros e os mantém dentro do mapa</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fonte...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Seleciona a fonte dos nomes das cidades no mapa</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>Ci&amp;dades</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Cidades a exibir </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>&amp;Cidades</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibidas</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Digite parte do nome para encontrar qualquer cidade do mundo</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Pesquisar uma cidade</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>A lista completa das cidades que você pode escolher</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Cidades disponíveis</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Adiciona uma cidade à lista das exibidas</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Adicionar cidade</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Remove uma cidade da lista das exibidas</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Remover cidade</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>A lista das cidades que você quer exibir no mapa selecionado</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Cidades exibidas</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>O site do desenvolvedor; clique para abri-lo</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Sobre a Hal&amp;vex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Sobre a Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>A Halvex é uma pequena oficina de ferramentas de desktop discretas e confiáveis: programas que fazem bem uma só coisa e não atrapalham.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>O Zonaria é gratuito. Ideias, skins e listas de cidades dos usuários são sempre bem-vindas; o site indicado na página Sobre explica como falar conosco.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
</TS>
