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
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>ここと同じ時刻</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2時間</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2分</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2時間%3分</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1進んでいる</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>%1遅れている</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>翌日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>前日</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n日後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a zone&apos;s name and its offset from UTC</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>ClockUpdater</name>
    <message>
        <source>Clock updated using %1  (Correction: %2 seconds)</source>
        <extracomment>%2 is a number of seconds with two or three decimals (&quot;3.25&quot;, &quot;-0.500&quot;): the form of the word that goes with a decimal number.</extracomment>
        <translation>%1 で時計を更新しました  (補正: %2 秒)</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>システム時計を更新できません</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 が失敗しました</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>サーバー %1 にアクセスできません</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>The system asked for an administrator&apos;s password, and it was not given.</source>
        <translation>システムが管理者のパスワードを求めましたが、入力されませんでした。</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>応答する時刻サービスがありませんでした。</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>システムは NTP で自ら時計を合わせており、プログラムによる設定を許可しません。</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>時刻サービスが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>時刻サービスがこのプログラムの理解できない応答を返しました。</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>時刻サービス以外のプログラムから応答があったため、無視しました。</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>時刻サービスが時計合わせを拒否しました。</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>時刻サービスが時計合わせを拒否しました (終了コード %1)。</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>このプログラムにはシステム時計を合わせる権限がありません。</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>システムがサーバーの時刻を受け付けません。</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>このシステムには時計を合わせる手段がありません。</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>システムが時計合わせを拒否しました: %1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>時計を合わせないことを選びました。</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>サーバーの時刻はこの PC と %1ずれています。正しければ、手動で時計を合わせてください。</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>サーバーは再び問い合わせないよう求めています (%1)。</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>サーバーに要求を送信できませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>サーバー名が見つかりません。</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>サーバーのアドレスに存在しないポートが指定されています。</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>サーバーの時刻は時計に設定できる範囲を外れています。</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>サーバーが時刻の提供を拒否しました (%1)。</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>サーバー自身の時計が同期されていません (%1)。</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>サーバーの応答に時刻が含まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>サーバーが %n 秒以内に応答しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>%1 で時計を更新しました。状態は設定の「日付と時刻」で確認してください</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>タイム サーバーの時計はこの PC の時計より %1進んでいます。</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>タイム サーバーの時計はこの PC の時計より %1遅れています。</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>この PC: %1
タイム サーバー: %2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>この PC の時計をサーバーの時刻に合わせますか?</translation>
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
        <translation>、</translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>今日は日が沈まない</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>今日は日が昇らない</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>日の出 %1、日の入り %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>日の出 %1、今日は日の入りなし</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>日の入り %1、今日は日の出なし</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1、%2、%3、%4、%5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>day</source>
        <translation>昼</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>活動時間</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>ここ</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>M月d日(ddd)</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>ここ %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a city in a meeting line: its time, its name</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a city on another date in a meeting line: its weekday, its time, its name</comment>
        <translation>%3 %1 %2</translation>
    </message>
</context>
<context>
    <name>MomentMarker</name>
    <message>
        <source>%1 d</source>
        <comment>days of a span</comment>
        <translation>%1日</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1（%2後）</translation>
    </message>
    <message>
        <source>%1, %2 ago</source>
        <comment>the shown moment and how far before now</comment>
        <translation>%1（%2前）</translation>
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
            <numerusform>ほか%n都市</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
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
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>スタイル(&amp;Y):</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz あいう</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>地図のラベルの表示例</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Zonaria ヘルプ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>マニュアルが見つかりません: %1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>このアドレスを開けるプログラムがありません: %1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>システムの時刻サービス</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - カレンダー</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>表示中の年</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>前の年を表示 (Page Up)</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>次の年を表示 (Page Down)</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>選択した日: 矢印キーで移動し、Enter キーかダブルクリックでその日の会議プランナーを開きます</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1、今日</translation>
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
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>会議を計画(&amp;P)…</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>ヒントを表示</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>地図上にこの都市のヒントを表示します</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>会議の計画</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>前の日を表示 (Page Up)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>次の日を表示 (Page Down)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>ここと各都市の時刻</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>列はここでの一日の各時間、行は各都市です。左右キーで時間を、Page Up と Page Down で日を選びます</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>勤務開始</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>勤務終了</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>時</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>選択した時間</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>選択した時間をテキストでコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>勤務時間(&amp;W):</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>～</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>状態の情報はありません</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>都市データ: GeoNames (geonames.org)、CC&#xa0;BY&#xa0;4.0 ライセンス</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>時計を更新しています。結果はここに表示されます。</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>スキン ファイルの選択</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>スキン (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Zonaria の設定</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>全般(&amp;G)</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> 設定 </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>システム トレイで実行する(&amp;R)</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>最小化したときはシステム トレイのアイコンだけを表示します</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> スキン </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>プログラム ウィンドウのスキンを含むファイル</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>スキン ファイル</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>選択(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>新しいスキンを選択します</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>時計(&amp;L)</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> システム時計の更新 </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>しない(&amp;N)</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>コンピューターがインターネットに接続していない場合に選択します</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>手動(&amp;A)</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>[時計合わせ] ボタンをクリックしたときだけ時計を合わせます</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>自動的に(&amp;E)</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>一定の間隔で自動的に時計を合わせます (常時インターネットに接続している場合)</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>自動で時計を合わせる間隔 (時間単位)</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>更新間隔 (時間)</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>時間ごと(&amp;S)</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>ダイヤルアップ接続中に自動(&amp;D)</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>ダイヤルアップ接続中に一定の間隔で時計を合わせます</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>使用するタイム サーバー(&amp;U):</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>インターネット タイム サーバーの名前</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>タイム サーバー</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>今すぐ更新(&amp;O)</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>今すぐ時計を更新します</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>前回の時計の更新結果</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>地図(&amp;M)</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> 地図の表示 </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>お住まいの地域に合った地図を選択してください</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>表示する地図を選択します</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>世界 (ヨーロッパ中心)(&amp;E)</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>世界 (アメリカ中心)(&amp;A)</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>世界 (オーストラレーシア中心)(&amp;S)</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>ヨーロッパと中央アジア(&amp;C)</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>北アメリカのみ(&amp;O)</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>夜の部分を影で表示(&amp;W)</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>地図に昼と夜を表示します</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>ラベルを重ねない(&amp;K)</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>都市のラベルが重ならず、地図の中に収まるように移動します</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>フォント(&amp;F)...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>地図上の都市名に使うフォントを選択します</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>都市(&amp;T)</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> 表示する都市 </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>都市(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>都市名の一部を入力すると、世界中の都市を検索できます</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>都市を検索</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>選択できるすべての都市の一覧</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>選択できる都市</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>表示する都市の一覧に都市を追加します</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>都市を追加</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>表示する都市の一覧から都市を削除します</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>都市を削除</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>選択した地図に表示する都市の一覧</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>表示する都市</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>バージョン情報(&amp;B)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>開発元の Web サイト。クリックすると開きます</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>Halvex について(&amp;V)</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>Halvex について</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex は、静かで頼れるデスクトップ ツールを作る小さな工房です。ひとつの仕事をしっかりこなし、邪魔にならないプログラムを目指しています。</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria は無料でお使いいただけます。ユーザーの皆様からのアイデア、スキン、都市の一覧をいつでも歓迎します。連絡方法は [バージョン情報] ページの Web サイトをご覧ください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>%1 を追加できませんでした: 追加した都市のファイルに書き込めません。</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>%1 を追加できませんでした: ファイル %2 に書き込めません。</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>世界地図帳を利用できません</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>世界地図帳を利用できません: %1</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 は有効なスキン ファイルではありません</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>ログイン時に Zonaria を起動する(&amp;S)</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>デスクトップ セッションの開始時に、自動起動エントリでプログラムを起動します</translation>
    </message>
</context>
</TS>
