<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>世界地図帳ライブラリがインストールされていません</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>世界地図帳ライブラリのバージョンが使用できません</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>世界地図帳に都市がありません</translation>
    </message>
</context>
<context>
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1 Check Control Panel, Date and Time for status report</source>
        <translation>%1 で時計を更新しました。状態はコントロール パネルの「日付と時刻」で確認してください</translation>
    </message>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
        <translation>%1 で時計を更新しました  (補正: %2 秒)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>システム時計を更新できません</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 に失敗しました</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>サーバー %1 にアクセスできません</translation>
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
        <translation>Zonaria - カレンダー</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>Halvex Limited の Web サイトを開く</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited の Web サイト</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>地図上の都市とその現地の時刻と日付</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>時計合わせ</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>システム時計を合わせる</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>プログラムの設定を変更</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>ヘルプ ファイルを開く</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a city on the map: name, local time, local date</comment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>時計の同期(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>カレンダーを表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>終了(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
</context>
</TS>
