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
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation>تم تحديث الساعة باستخدام %1. راجع لوحة التحكم، التاريخ والوقت للاطلاع على تقرير الحالة</translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - التقويم</translation>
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
        <source>%1, %2, %3</source>
        <comment>a city on the map: name, local time, local date</comment>
        <translation>%1، %2، %3</translation>
    </message>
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
    <message>
        <source>&amp;Sync Clock</source>
        <translation>&amp;مزامنة الساعة</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>عرض ال&amp;تقويم</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>ا&amp;ستعادة</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>ت&amp;صغير</translation>
    </message>
</context>
</TS>
