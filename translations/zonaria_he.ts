<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>ספריית אטלס העולם אינה מותקנת</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>גרסת ספריית אטלס העולם אינה שמישה</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>אין ערים באטלס העולם</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>אותה שעה כמו כאן</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>‏‎%1%2&#xa0;שע׳</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>‏‎%1%2&#xa0;דק׳</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>‏‎%1%2&#xa0;שע׳ %3&#xa0;דק׳</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 ו־%2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 קדימה</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1 אחורה</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>מחר</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>אתמול</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>יום אחד מאוחר יותר</numerusform>
            <numerusform>%n ימים מאוחר יותר</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>יום אחד מוקדם יותר</numerusform>
            <numerusform>%n ימים מוקדם יותר</numerusform>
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
        <translation>השעון עודכן באמצעות %1  (תיקון: %2&#xa0;שניות)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>לא ניתן לעדכן את שעון המערכת</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 נכשל</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>אין גישה לשרת %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>יום אחד</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>המערכת ביקשה סיסמת מנהל, והיא לא ניתנה.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>אף שירות זמן לא ענה.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>המערכת מכוונת בעצמה את השעון שלה באמצעות NTP ואינה מאפשרת לאף תוכנה לכוון אותו.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>שירות הזמן לא ענה בזמן.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>שירות הזמן החזיר תשובה שתוכנה זו אינה מבינה.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>התקבלה תשובה מתוכנה אחרת ולא משירות הזמן, והיא נדחתה.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>שירות הזמן סירב לכוון את השעון.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>שירות הזמן סירב לכוון את השעון (קוד יציאה %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>לתוכנה זו אין הרשאה לכוון את שעון המערכת.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>המערכת אינה מקבלת את השעה של השרת.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>מערכת זו אינה מאפשרת לכוון את השעון שלה.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>המערכת סירבה לכוון את השעון: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>בחרת לא לכוון את השעון.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>בין השעה של השרת לשעה של המחשב הזה יש הפרש של %1: אם השעה של השרת נכונה, יש לכוון את השעון ידנית.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>השרת מבקש שלא לפנות אליו שוב (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>לא ניתן היה לשלוח את הבקשה לשרת.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>שם השרת אינו מוכר.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>הכתובת של השרת מציינת פתחה שאינה קיימת.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>השעה של השרת מחוץ לטווח שאליו אפשר לכוון שעון.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>השרת סירב למסור את השעה שלו (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>השעון של השרת עצמו אינו מסונכרן (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>התשובה של השרת אינה כוללת שעה.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>השרת לא ענה בתוך שנייה אחת.</numerusform>
            <numerusform>השרת לא ענה בתוך %n&#xa0;שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>השעון עודכן באמצעות %1. את דוח המצב אפשר לראות בהגדרות, תחת „תאריך ושעה”</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>שעון שרת הזמן מקדים את שעון המחשב הזה בהפרש של %1.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>שעון שרת הזמן מפגר אחרי שעון המחשב הזה בהפרש של %1.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>המחשב הזה: %1
שרת הזמן: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>לכוון את שעון המחשב הזה לפי השעה של השרת?</translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a city&apos;s hint</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>השמש אינה שוקעת היום</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>השמש אינה זורחת היום</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>זריחה %1, שקיעה %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>זריחה %1, אין שקיעה היום</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>שקיעה %1, אין זריחה היום</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>לילה</translation>
    </message>
    <message>
        <source>day</source>
        <translation>יום</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>שעות עבודה</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>שעות פנאי</translation>
    </message>
    <message>
        <source>night</source>
        <translation>לילה</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>כאן</translation>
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
        <translation>%1 %2 כאן</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a city in a meeting line: its time, its name</comment>
        <translation>%1 %2‏</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city on another date in a meeting line: its weekday, its time, its name</comment>
        <translation>%1 %2 %3‏</translation>
    </message>
</context>
<context>
    <name>MomentMarker</name>
    <message>
        <source>%1 d</source>
        <comment>days of a span</comment>
        <translation>%1&#xa0;ימ׳</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1&#xa0;שע׳</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1&#xa0;דק׳</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1, בעוד %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1, לפני %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city&apos;s line in the tray icon&apos;s tool tip: its name, its local time and its difference to the PC&apos;s time</comment>
        <translation>‏%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the tray icon&apos;s tool tip: the displayed cities beyond its last city line</comment>
        <translation>
            <numerusform>ועוד עיר אחת</numerusform>
            <numerusform>ועוד %n ערים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>לא ניתן היה לשמור את ההגדרות ב־%1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>שעון</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;גופן:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;סגנון:</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>סגנון גופן</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>גו&amp;דל:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>דוגמה</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbאבגד</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>כך ייראו התוויות על המפה</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>העזרה של Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>מדריך</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>המדריך חסר: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>אף תוכנה לא הצליחה לפתוח את הכתובת הזאת: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>שירות הזמן של המערכת</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - לוח שנה</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>השנה המוצגת</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>הצגת השנה הקודמת (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>הצגת השנה הבאה (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>היום הנבחר: מקשי החצים מזיזים אותו; Enter או לחיצה כפולה פותחים את מתכנן הפגישות ביום זה</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>ימים</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1, היום</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>הערים על המפה, עם השעה והתאריך המקומיים שלהן</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>מפה</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>ביקור באתר של Halvex Limited</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>האתר של Halvex Limited</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>כיוון השעון</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>כיוון שעון המערכת</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>הצגת לוח השנה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>שינוי הגדרות התוכנה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>פתיחת קובץ העזרה</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;סנכרון השעון</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>הצגת &amp;לוח השנה</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>&amp;תכנון פגישה…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;שחזור</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;מזעור</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>הצגת רמז</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>מציג את הרמז של העיר במפה</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>תכנון פגישה</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>היום הקודם</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>הצגת היום הקודם (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>היום הבא</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>הצגת היום הבא (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>השעות כאן ובערים</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>עמודה לכל שעה של היום כאן, שורה לכל עיר; החצים ימינה ושמאלה בוחרים את השעה, Page Up ו־Page Down את היום</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>שעת תחילת העבודה</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>שעת סיום העבודה</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>השעה הנבחרת</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתקה</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>העתקת השעה הנבחרת כטקסט (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>&amp;שעות עבודה:</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>עד</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>אין מידע על המצב</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>מתבצע עדכון של השעון; התוצאה תופיע כאן.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>בחירת קובץ ערכת עיצוב</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>ערכות עיצוב (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>הגדרות Zonaria</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 אינו קובץ ערכת עיצוב תקין</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>לא ניתן היה להוסיף את %1: אין אפשרות לכתוב לקובץ הערים שנוספו.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>לא ניתן היה להוסיף את %1: אין אפשרות לכתוב לקובץ %2.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>אטלס העולם אינו זמין</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>אטלס העולם אינו זמין: %1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>נתוני הערים מ־GeoNames,‏ geonames.org, ברישיון CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>עמודי ההגדרות</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;כללי</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> הגדרות </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>ל&amp;פעול ממגש המערכת?</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>במזעור, להציג רק סמל במגש המערכת</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>&amp;הפעלת Zonaria עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>הפעלת התוכנה יחד עם שולחן העבודה, דרך רשומת ההפעלה האוטומטית שלה</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> ערכת עיצוב </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>הקובץ שמכיל את ערכת העיצוב של חלון התוכנה</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>קובץ ערכת עיצוב</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;בחירה...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>בחירת ערכת עיצוב חדשה</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;שעון</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> עדכון שעון המערכת </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;לעולם לא</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>יש לבחור באפשרות זו אם אין למחשב חיבור לאינטרנט</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>&amp;ידנית</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>לכוון את השעון רק בלחיצה על הכפתור „כיוון השעון”</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>או&amp;טומטית, כל</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>לכוון את השעון אוטומטית, במרווחי זמן קבועים (אם יש לך חיבור קבוע לאינטרנט)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>כמה שעות עוברות בין שני עדכונים אוטומטיים של השעון</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>מרווח העדכון בשעות</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>שע&amp;ה</numerusform>
            <numerusform>שע&amp;ות</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>אוטומטית, כשחיבור &amp;חיוג פעיל</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>לכוון את השעון במרווחי זמן, כל עוד חיבור חיוג פעיל</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>שימוש &amp;בשרת הזמן הזה:</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>השם של שרת הזמן באינטרנט</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>שרת זמן</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>עדכון כע&amp;ת</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>עדכון השעון כעת</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>התוצאה של עדכון השעון האחרון</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;מפה</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> תצוגת מפה </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>יש לבחור תצוגת מפה שמתאימה למיקום שלך</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>יש לבחור את המפה שתוצג</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>העולם, במרכז א&amp;ירופה</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>העולם, במרכז אמ&amp;ריקה</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>העולם, במרכז אוס&amp;טרלזיה</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>אירופה ומרכז א&amp;סיה</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>&amp;צפון אמריקה בלבד</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>הצגת הצד ה&amp;לילי של כדור הארץ</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>הצגת היום והלילה על המפה</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>הפרדת &amp;תוויות</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>הזזת תוויות הערים כך שלא יעלו זו על זו ויישארו בתוך המפה</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;גופן...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>בחירת הגופן לשמות הערים על המפה</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>&amp;ערים</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> ערים להצגה </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>ע&amp;רים</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>מו&amp;צגות</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>יש להקליד חלק משם של עיר כדי למצוא כל עיר בעולם</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>חיפוש עיר</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>הרשימה המלאה של הערים שאפשר לבחור מהן</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>ערים זמינות</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>הוספת עיר לרשימת הערים המוצגות</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>הוספת עיר</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>הסרת עיר מרשימת הערים המוצגות</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>הסרת עיר</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>רשימת הערים שיוצגו על המפה שנבחרה</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>ערים מוצגות</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>אתר האינטרנט של היצרן; לחיצה פותחת אותו</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>או&amp;דות Halvex</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>אודות Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>חברת Halvex היא סדנה קטנה שמייצרת כלים שקטים ואמינים לשולחן העבודה: תוכנות שעושות דבר אחד היטב ולא מפריעות.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>השימוש ב־Zonaria הוא בחינם. רעיונות, ערכות עיצוב ורשימות ערים מהמשתמשים תמיד יתקבלו בברכה; באתר שבעמוד „אודות” מוסבר איך ליצור איתנו קשר.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
</context>
</TS>
