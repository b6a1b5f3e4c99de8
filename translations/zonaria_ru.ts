<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>библиотека атласа мира не установлена</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>неподходящая версия библиотеки атласа мира</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>в атласе мира нет ни одного города</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>то же время, что и здесь</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2&#xa0;ч</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2&#xa0;мин</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2&#xa0;ч %3&#xa0;мин</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
        <translation>на %1 вперёд</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>на %1 назад</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>завтра</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>вчера</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>на %n день позже</numerusform>
            <numerusform>на %n дня позже</numerusform>
            <numerusform>на %n дней позже</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>на %n день раньше</numerusform>
            <numerusform>на %n дня раньше</numerusform>
            <numerusform>на %n дней раньше</numerusform>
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
        <translation>Часы синхронизированы с сервером %1  (поправка: %2&#xa0;с)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>Не удалось установить системное время</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Сбой: %1</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>Не удалось связаться с сервером %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>Система запросила пароль администратора, но он не был введён.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>Ни одна служба времени не ответила.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>Система сама поддерживает точное время по NTP и не позволяет программам его устанавливать.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>Служба времени не ответила вовремя.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>Служба времени вернула ответ, непонятный этой программе.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>Ответ пришёл не от службы времени, а от другой программы, и был отвергнут.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>Служба времени отказалась установить время.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>Служба времени отказалась установить время (код завершения %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>У этой программы нет прав на установку системного времени.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>Система не принимает время сервера.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>В этой системе нет способа установить время.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>Система отказалась установить время: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>Вы решили не устанавливать время.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>Время сервера отличается от времени этого компьютера на %1: если оно верно, установите время вручную.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>Сервер просит больше не обращаться к нему (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>Не удалось отправить запрос серверу.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>Имя сервера неизвестно.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>В адресе сервера указан несуществующий порт.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>Время сервера выходит за допустимые для часов пределы.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>Сервер отказался сообщить время (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>Собственные часы сервера не синхронизированы (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>Ответ сервера не содержит времени.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>Сервер не ответил в течение %n&#xa0;секунды.</numerusform>
            <numerusform>Сервер не ответил в течение %n&#xa0;секунд.</numerusform>
            <numerusform>Сервер не ответил в течение %n&#xa0;секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>Часы синхронизированы с помощью «%1». Результат смотрите в параметрах системы, в разделе «Дата и время»</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>Часы сервера времени опережают часы этого компьютера на %1.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>Часы сервера времени отстают от часов этого компьютера на %1.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>Этот компьютер: %1
Сервер времени: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>Установить на этом компьютере время сервера?</translation>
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
        <translation>солнце сегодня не заходит</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>солнце сегодня не восходит</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>восход %1, закат %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>восход %1, заката сегодня нет</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>закат %1, восхода сегодня нет</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>рабочее время</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>свободное время</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>Здесь</translation>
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
        <translation>%1 %2 здесь</translation>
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
        <translation>%1&#xa0;дн.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1&#xa0;мин</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1, через %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, %2 назад</translation>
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
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbЖжЯя</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>Так будут выглядеть подписи на карте</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Справка Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>Руководство не найдено: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>Ни одна программа не смогла открыть этот адрес: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>Системная служба времени</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - Календарь</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>Отображаемый год</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>Показать предыдущий год (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>Показать следующий год (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>Выбранный день: клавиши со стрелками перемещают выбор; Enter или двойной щелчок открывает планировщик встреч на этот день</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>Дни</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, сегодня</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>Города на карте с их местным временем и датой</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Посетить сайт Halvex Limited</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Сайт Halvex Limited</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Установить время</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>Установить системное время</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Показать календарь</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>Изменить настройки программы</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;Синхронизировать часы</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>Показать &amp;календарь</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;Запланировать встречу…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Св&amp;ернуть</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>Показывает подсказку города на карте</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>Планирование встречи</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>Показать предыдущий день (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>Показать следующий день (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>Время здесь и в городах</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>Один столбец на каждый час дня здесь, одна строка на каждый город; стрелки влево и вправо выбирают час, Page Up и Page Down — день</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>Начало рабочего дня</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>Конец рабочего дня</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>Выбранный час</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>Скопировать выбранный час текстом (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;Рабочее время:</translation>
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
        <translation>Сведения о состоянии отсутствуют</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>Идёт синхронизация часов; результат появится здесь.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>Выбор файла обложки</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>Обложки (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Настройки Zonaria</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 — недопустимый файл обложки</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>Не удалось добавить %1: файл добавленных городов недоступен для записи.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>Не удалось добавить %1: файл %2 недоступен для записи.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>Атлас мира недоступен</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>Атлас мира недоступен: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>Данные о городах: GeoNames, geonames.org, по лицензии CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>Об&amp;щие</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Параметры </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>Работать в системном &amp;лотке?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>При сворачивании показывать только значок в системном лотке</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;Запускать Zonaria при входе в систему</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>Запускать программу вместе с сеансом рабочего стола через её запись автозапуска</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> Обложка </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>Файл с обложкой окна программы</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>Файл обложки</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>Выбрать новую обложку</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>Ч&amp;асы</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> Синхронизация системных часов </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Никогда</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>Выберите, если у компьютера нет подключения к Интернету</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>&amp;Вручную</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>Устанавливать время, только когда вы нажимаете кнопку «Установить время»</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>Автоматически, ка&amp;ждые</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>Устанавливать время автоматически через равные промежутки (если у вас постоянное подключение к Интернету)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>Сколько часов проходит между двумя автоматическими синхронизациями часов</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>Интервал синхронизации в часах</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>&amp;ч.</numerusform>
            <numerusform>&amp;ч.</numerusform>
            <numerusform>&amp;ч.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>Автоматически, при мо&amp;демном соединении</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>Устанавливать время через промежутки, пока активно модемное соединение</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>&amp;Использовать сервер времени:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>Имя сервера времени в Интернете</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>Сервер времени</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>О&amp;бновить сейчас</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>Синхронизировать часы сейчас</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>Результат последней синхронизации часов</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Карта</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> Вид карты </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>Выберите вид карты для своего региона</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>Выберите карту для показа</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>Мир с центром в &amp;Европе</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>Мир с центром в Аме&amp;рике</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>Мир с центром в Австрала&amp;зии</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>Европа и &amp;Центральная Азия</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>&amp;Только Северная Америка</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>Показывать &amp;ночную сторону Земли</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>Показывать на карте день и ночь</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>Раз&amp;двигать подписи</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>Раздвигать подписи городов, чтобы они не перекрывались и не выходили за край карты</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>Выбрать шрифт для названий городов на карте</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;Города</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> Отображаемые города </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>Го&amp;рода</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Ото&amp;бражаемые</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>Введите часть названия, чтобы найти любой город мира</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>Поиск города</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>Полный список городов, из которых можно выбирать</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>Доступные города</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>Добавить город в список отображаемых</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>Добавить город</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>Убрать город из списка отображаемых</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>Убрать город</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>Список городов, которые будут показаны на выбранной карте</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>Отображаемые города</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>Сайт разработчика; щёлкните, чтобы открыть его</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>О ко&amp;мпании Halvex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>О компании Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex — небольшая мастерская, которая делает скромные и надёжные программы для рабочего стола: каждая хорошо выполняет одну задачу и не мешает работать.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria распространяется бесплатно. Мы всегда рады идеям, обложкам и спискам городов от пользователей; как с нами связаться, написано на сайте, указанном на странице «О программе».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
</TS>
