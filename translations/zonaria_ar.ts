<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>مكتبة أطلس العالم غير مثبّتة</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>إصدار مكتبة أطلس العالم غير صالح للاستخدام</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>لا يحتوي أطلس العالم على أي مدن</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>مثل الوقت هنا</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2 س</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2 د</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2 س %3 د</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>متقدمة بمقدار %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>متأخرة بمقدار %1</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>أمس</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>بعد %n يوم</numerusform>
            <numerusform>بعد يوم واحد</numerusform>
            <numerusform>بعد يومين</numerusform>
            <numerusform>بعد %n أيام</numerusform>
            <numerusform>بعد %n يومًا</numerusform>
            <numerusform>بعد %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>قبل %n يوم</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %n أيام</numerusform>
            <numerusform>قبل %n يومًا</numerusform>
            <numerusform>قبل %n يوم</numerusform>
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
        <translation>تم تحديث الساعة باستخدام %1  (التصحيح: %2 ثانية)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>تعذّر تحديث ساعة النظام</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>فشل %1</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>تعذّر الوصول إلى الخادم %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتين</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>طلب النظام كلمة مرور المسؤول، ولم يتم إدخالها.</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>لم تستجب أي خدمة وقت.</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>يضبط النظام ساعته بنفسه عبر NTP ولا يسمح لأي برنامج بضبطها.</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>لم تستجب خدمة الوقت في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>ردّت خدمة الوقت بإجابة لا يفهمها هذا البرنامج.</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>وصلت إجابة من برنامج غير خدمة الوقت فلم يُوثق بها.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>رفضت خدمة الوقت ضبط الساعة.</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>رفضت خدمة الوقت ضبط الساعة (رمز الخروج %1).</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>لا يملك هذا البرنامج صلاحية ضبط ساعة النظام.</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>لا يقبل النظام وقت الخادم.</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>لا يوفر هذا النظام أي طريقة لضبط ساعته.</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>رفض النظام ضبط الساعة: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>اخترت عدم ضبط الساعة.</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>يختلف وقت الخادم عن وقت هذا الحاسوب بمقدار %1: إن كان صحيحًا فاضبط الساعة يدويًا.</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>يطلب الخادم عدم الاتصال به مجددًا (%1).</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>تعذّر إرسال الطلب إلى الخادم.</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>اسم الخادم غير معروف.</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>يحدد عنوان الخادم منفذًا غير موجود.</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>وقت الخادم خارج النطاق الذي يمكن ضبط الساعة عليه.</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>رفض الخادم إعطاء وقته (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>ساعة الخادم نفسه غير متزامنة (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>لا تتضمن إجابة الخادم أي وقت.</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>لم يستجب الخادم خلال %n ثانية.</numerusform>
            <numerusform>لم يستجب الخادم خلال ثانية واحدة.</numerusform>
            <numerusform>لم يستجب الخادم خلال ثانيتين.</numerusform>
            <numerusform>لم يستجب الخادم خلال %n ثوانٍ.</numerusform>
            <numerusform>لم يستجب الخادم خلال %n ثانية.</numerusform>
            <numerusform>لم يستجب الخادم خلال %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>تم تحديث الساعة باستخدام %1. راجع إعدادات التاريخ والوقت للاطلاع على تقرير الحالة</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>ساعة خادم الوقت متقدمة بمقدار %1 عن ساعة هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>ساعة خادم الوقت متأخرة بمقدار %1 عن ساعة هذا الحاسوب.</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>هذا الحاسوب: %1
خادم الوقت: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>هل تريد ضبط ساعة هذا الحاسوب على وقت الخادم؟</translation>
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
        <translation>، </translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>لا تغرب الشمس اليوم</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>لا تشرق الشمس اليوم</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>الشروق %1، الغروب %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>الشروق %1، لا غروب اليوم</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>الغروب %1، لا شروق اليوم</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1، %2، %3، %4، %5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>day</source>
        <translation>نهار</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>ساعات اليقظة</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>هنا</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1، %2، %3، %4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>%1 %2 هنا</translation>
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
        <translation>%1 ي</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1، بعد %2</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1، قبل %2</translation>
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
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the tray icon&apos;s tool tip: the displayed cities beyond its last city line</comment>
        <translation>
            <numerusform>و%n مدينة أخرى</numerusform>
            <numerusform>ومدينة أخرى</numerusform>
            <numerusform>ومدينتان أخريان</numerusform>
            <numerusform>و%n مدن أخرى</numerusform>
            <numerusform>و%n مدينة أخرى</numerusform>
            <numerusform>و%n مدينة أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>تعذّر حفظ الإعدادات في %1: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>الخط (&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>النمط (&amp;Y):</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>الحجم (&amp;S):</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz أبجد</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>شكل تسميات الخريطة</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>تعليمات Zonaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>الدليل غير موجود: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>لم يتمكن أي برنامج من فتح هذا العنوان: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>خدمة وقت النظام</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - التقويم</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>السنة المعروضة</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>عرض السنة السابقة (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>عرض السنة التالية (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>اليوم المختار: تنقله مفاتيح الأسهم؛ ويفتح مفتاح Enter أو النقر المزدوج مخطط الاجتماعات لهذا اليوم</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>الأيام</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1، اليوم</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>زيارة موقع Halvex Limited على الويب</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>موقع Halvex Limited على الويب</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>المدن على الخريطة مع وقتها وتاريخها المحليين</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>ضبط الساعة</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>ضبط ساعة النظام</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>عرض التقويم</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>تغيير إعدادات البرنامج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>فتح ملف التعليمات</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>مزامنة الساعة (&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>عرض التقويم (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>إنهاء (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>استعادة (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>تصغير (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>تخطيط اجتماع… (&amp;P)</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>إظهار التلميح</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>يعرض تلميح المدينة على الخريطة</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>تخطيط اجتماع</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>عرض اليوم السابق (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>عرض اليوم التالي (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>الساعات هنا وفي المدن</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>عمود لكل ساعة من اليوم هنا، وصف لكل مدينة؛ يختار السهمان الأيسر والأيمن الساعة، وPage Up وPage Down اليوم</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>بداية العمل</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>نهاية العمل</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:٠٠</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>الساعة المختارة</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ (&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>نسخ الساعة المختارة نصًا (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>ساعات العمل (&amp;W):</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>إلى</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>لا تتوفر معلومات عن الحالة</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>بيانات المدن من GeoNames (geonames.org)، مرخّصة بموجب CC&#xa0;BY&#xa0;4.0</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>يجري تحديث الساعة الآن؛ ستظهر النتيجة هنا.</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>اختيار ملف المظهر</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>المظاهر (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>إعدادات Zonaria</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>عام (&amp;G)</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> الإعدادات </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>تشغيل في علبة النظام (&amp;R)؟</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>عند التصغير، إظهار أيقونة فقط في علبة النظام</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> المظهر </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>الملف الذي يحتوي على مظهر نافذة البرنامج</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>ملف المظهر</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>اختيار (&amp;C)...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>اختيار مظهر جديد</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>الساعة (&amp;L)</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> تحديث ساعة النظام </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>أبدًا (&amp;N)</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>اختر هذا إذا لم يكن حاسوبك متصلًا بالإنترنت</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>يدويًا (&amp;A)</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>ضبط الساعة فقط عند النقر على زر «ضبط الساعة»</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>تلقائيًا، كل (&amp;E)</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>ضبط الساعة تلقائيًا على فترات منتظمة (استخدمه إذا كان لديك اتصال دائم بالإنترنت)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>عدد الساعات بين تحديثين تلقائيين للساعة</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>فترة التحديث بالساعات</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>ساعة (&amp;S)</numerusform>
            <numerusform>ساعة (&amp;S)</numerusform>
            <numerusform>ساعتين (&amp;S)</numerusform>
            <numerusform>ساعات (&amp;S)</numerusform>
            <numerusform>ساعة (&amp;S)</numerusform>
            <numerusform>ساعة (&amp;S)</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>تلقائيًا، عند نشاط اتصال الطلب الهاتفي (&amp;D)</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>ضبط الساعة على فترات عندما يكون اتصال الطلب الهاتفي نشطًا</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>استخدام خادم الوقت هذا (&amp;U):</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>اسم خادم الوقت على الإنترنت</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>خادم الوقت</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>تحديث الآن (&amp;O)</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>تحديث الساعة الآن</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>نتيجة آخر تحديث للساعة</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>الخريطة (&amp;M)</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> عرض الخريطة </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>اختر عرض الخريطة الذي يناسب موقعك</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>اختر الخريطة التي تريد عرضها</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>العالم، متمركزًا على أوروبا (&amp;E)</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>العالم، متمركزًا على أمريكا (&amp;A)</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>العالم، متمركزًا على أسترالاسيا (&amp;S)</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>أوروبا وآسيا الوسطى (&amp;C)</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>أمريكا الشمالية فقط (&amp;O)</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>تظليل الجانب الليلي (&amp;W)</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>إظهار الليل والنهار على الخريطة</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>إبقاء التسميات متباعدة (&amp;K)</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>إبعاد تسميات المدن بعضها عن بعض وإبقاؤها داخل الخريطة</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>الخط (&amp;F)...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>اختيار الخط المستخدم لأسماء المدن على الخريطة</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>المدن (&amp;T)</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> المدن المعروضة </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>المدن (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>المعروضة (&amp;D)</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>اكتب جزءًا من اسم مدينة للعثور على أي مدينة في العالم</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>البحث عن مدينة</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>القائمة الكاملة للمدن التي يمكنك الاختيار منها</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>المدن المتاحة</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>إضافة مدينة إلى قائمة المدن المعروضة</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>إضافة مدينة</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>إزالة مدينة من قائمة المدن المعروضة</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>إزالة مدينة</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>قائمة المدن التي تريد عرضها على الخريطة المحددة</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>المدن المعروضة</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>حول (&amp;B)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>موقع الجهة المطوِّرة على الويب؛ انقر لفتحه</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>حول Halvex (&amp;V)</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>حول Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex ورشة صغيرة تصنع أدوات هادئة وموثوقة لسطح المكتب: برامج تؤدي مهمة واحدة بإتقان ولا تعترض طريقك.</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria مجاني الاستخدام. نرحّب دائمًا بأفكار مستخدميه ومظاهرهم وقوائم مدنهم؛ ويوضّح موقع الويب المذكور في صفحة «حول» كيفية التواصل معنا.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليمات (&amp;H)</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>تعذّرت إضافة %1: لا يمكن الكتابة في ملف المدن المضافة.</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>تعذّرت إضافة %1: لا يمكن الكتابة في الملف %2.</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>أطلس العالم غير متاح</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>أطلس العالم غير متاح: %1</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 ليس ملف مظهر صالحًا</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>صفحات الإعدادات</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>تشغيل Zonaria عند تسجيل الدخول (&amp;S)</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>تشغيل البرنامج مع جلسة سطح المكتب عبر مدخل التشغيل التلقائي</translation>
    </message>
</context>
</TS>
