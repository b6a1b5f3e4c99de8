<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Atlas</name>
    <message>
        <source>the world atlas library is not installed</source>
        <translation>未安装世界地图集库</translation>
    </message>
    <message>
        <source>the world atlas library is not a usable version</source>
        <translation>世界地图集库的版本不可用</translation>
    </message>
    <message>
        <source>the world atlas holds no cities</source>
        <translation>世界地图集中没有城市</translation>
    </message>
</context>
<context>
    <name>CityGlance</name>
    <message>
        <source>same time as here</source>
        <translation>与本地时间相同</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <comment>a difference in whole hours: sign, hours</comment>
        <translation>%1%2 小时</translation>
    </message>
    <message>
        <source>%1%2 min</source>
        <comment>a difference under an hour: sign, minutes</comment>
        <translation>%1%2 分钟</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <comment>a difference: sign, hours, minutes</comment>
        <translation>%1%2 小时 %3 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>比本地快 %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>a city&apos;s difference to the PC</comment>
        <translation>比本地慢 %1</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>次日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>前一日</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <translation>
            <numerusform>%n 天前</numerusform>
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
        <translation>已使用 %1 更新时钟（校正：%2 秒）</translation>
    </message>
    <message>
        <source>Unable to update system clock</source>
        <translation>无法更新系统时钟</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 失败</translation>
    </message>
    <message>
        <source>Unable to access server %1</source>
        <translation>无法访问服务器 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>系统要求输入管理员密码，但未输入。</translation>
    </message>
    <message>
        <source>No time service answered.</source>
        <translation>没有时间服务响应。</translation>
    </message>
    <message>
        <source>The system keeps its clock right by NTP itself and lets no program set it.</source>
        <translation>系统自行通过 NTP 校准时钟，不允许任何程序设置。</translation>
    </message>
    <message>
        <source>The time service did not answer in time.</source>
        <translation>时间服务未能及时响应。</translation>
    </message>
    <message>
        <source>The time service gave an answer this program does not understand.</source>
        <translation>时间服务返回了本程序无法识别的响应。</translation>
    </message>
    <message>
        <source>An answer came from another program than the time service and was not trusted.</source>
        <translation>收到的响应来自时间服务以外的程序，因而未被采信。</translation>
    </message>
    <message>
        <source>The time service refused to set the clock.</source>
        <translation>时间服务拒绝设置时钟。</translation>
    </message>
    <message>
        <source>The time service refused to set the clock (exit status %1).</source>
        <translation>时间服务拒绝设置时钟（退出状态 %1）。</translation>
    </message>
    <message>
        <source>This program has no right to set the system clock.</source>
        <translation>本程序无权设置系统时钟。</translation>
    </message>
    <message>
        <source>The system does not accept the server&apos;s time.</source>
        <translation>系统不接受服务器的时间。</translation>
    </message>
    <message>
        <source>This system offers no way to set its clock.</source>
        <translation>本系统没有提供设置时钟的方法。</translation>
    </message>
    <message>
        <source>The system refused to set the clock: %1</source>
        <translation>系统拒绝设置时钟：%1</translation>
    </message>
    <message>
        <source>You chose not to set the clock.</source>
        <translation>您选择了不设置时钟。</translation>
    </message>
    <message>
        <source>The server&apos;s time is %1 off this PC&apos;s: if it is right, set the clock by hand.</source>
        <translation>服务器时间与本机相差 %1：如果服务器时间正确，请手动设置时钟。</translation>
    </message>
    <message>
        <source>The server asks not to be asked again (%1).</source>
        <translation>服务器要求不再向其发送请求（%1）。</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>无法向服务器发送请求。</translation>
    </message>
    <message>
        <source>The server&apos;s name is not known.</source>
        <translation>无法解析服务器名称。</translation>
    </message>
    <message>
        <source>The server&apos;s address names no such port.</source>
        <translation>服务器地址中指定的端口不存在。</translation>
    </message>
    <message>
        <source>The server&apos;s time is out of the range a clock can be set to.</source>
        <translation>服务器时间超出了时钟可设置的范围。</translation>
    </message>
    <message>
        <source>The server refused to give its time (%1).</source>
        <translation>服务器拒绝提供时间（%1）。</translation>
    </message>
    <message>
        <source>The server&apos;s own clock is not synchronised (%1).</source>
        <translation>服务器自身的时钟未同步（%1）。</translation>
    </message>
    <message>
        <source>The server&apos;s answer carries no time.</source>
        <translation>服务器的响应中不含时间。</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>服务器在 %n 秒内没有响应。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>the status line: a clock update&apos;s message, then why it failed</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Clock updated using %1 Check Date &amp; Time settings for status report</source>
        <translation>已使用 %1 更新时钟。状态报告请查看“日期和时间”设置</translation>
    </message>
</context>
<context>
    <name>ClockUpdates</name>
    <message>
        <source>The time server&apos;s clock is %1 ahead of this PC&apos;s clock.</source>
        <translation>时间服务器的时钟比本机时钟快 %1。</translation>
    </message>
    <message>
        <source>The time server&apos;s clock is %1 behind this PC&apos;s clock.</source>
        <translation>时间服务器的时钟比本机时钟慢 %1。</translation>
    </message>
    <message>
        <source>This PC: %1
Time server: %2</source>
        <translation>本机：%1
时间服务器：%2</translation>
    </message>
    <message>
        <source>Set this PC&apos;s clock to the server&apos;s time?</source>
        <translation>要将本机时钟设置为服务器时间吗？</translation>
    </message>
</context>
<context>
    <name>MapHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a city&apos;s hint</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>the Sun does not set today</source>
        <translation>今天是极昼</translation>
    </message>
    <message>
        <source>the Sun does not rise today</source>
        <translation>今天是极夜</translation>
    </message>
    <message>
        <source>sunrise %1, sunset %2</source>
        <translation>日出 %1，日落 %2</translation>
    </message>
    <message>
        <source>sunrise %1, no sunset today</source>
        <translation>日出 %1，今天无日落</translation>
    </message>
    <message>
        <source>sunset %1, no sunrise today</source>
        <translation>日落 %1，今天无日出</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>a city on the map: name, local time, weekday, difference, day or night</comment>
        <translation>%1，%2，%3，%4，%5</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>day</source>
        <translation>白天</translation>
    </message>
</context>
<context>
    <name>MeetingDay</name>
    <message>
        <source>work hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>waking hours</source>
        <translation>空闲时间</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Here</source>
        <comment>the PC&apos;s own row of the meeting planner</comment>
        <translation>本地</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>a planner cell: place, local time, weekday, hour class</comment>
        <translation>%1，%2，%3，%4</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>the PC&apos;s date in a meeting line, as a Qt date format</comment>
        <translation>M月d日 ddd</translation>
    </message>
    <message>
        <source>%1 %2 here</source>
        <comment>a meeting line&apos;s first place: the PC&apos;s date, its time</comment>
        <translation>本地 %1 %2</translation>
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
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours of a span</comment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes of a span</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown moment: weekday, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the shown moment and how far ahead of now</comment>
        <translation>%1（%2后）</translation>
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
            <numerusform>还有 %n 个城市</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zn::SettingsNotSaved</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>zn::TClockPanel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
</context>
<context>
    <name>zn::TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>字形(&amp;Y)：</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz 中文</translation>
    </message>
    <message>
        <source>How the map labels will look</source>
        <translation>地图标签的显示效果</translation>
    </message>
</context>
<context>
    <name>zn::THelpViewer</name>
    <message>
        <source>Zonaria Help</source>
        <translation>Zonaria 帮助</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>The manual is missing: %1</source>
        <translation>找不到手册：%1</translation>
    </message>
    <message>
        <source>No program could open this address: %1</source>
        <translation>没有程序能打开此地址：%1</translation>
    </message>
</context>
<context>
    <name>zn::TimeServers</name>
    <message>
        <source>System time service</source>
        <translation>系统时间服务</translation>
    </message>
</context>
<context>
    <name>zn::TznCalendar</name>
    <message>
        <source>Zonaria - Calendar</source>
        <translation>Zonaria - 日历</translation>
    </message>
    <message>
        <source>The year shown</source>
        <translation>显示的年份</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Show the year before (Page Up)</source>
        <translation>显示上一年（Page Up）</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Show the year after (Page Down)</source>
        <translation>显示下一年（Page Down）</translation>
    </message>
    <message>
        <source>The chosen day: the arrow keys move it; Enter or a double click opens the meeting planner on it</source>
        <translation>选定的日期：用方向键移动；按 Enter 键或双击可打开该日的会议规划器</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>the calendar&apos;s days of the year, a group of months</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>%1, today</source>
        <comment>a calendar day as a screen reader says it: its long date, then that it is today&apos;s</comment>
        <translation>%1，今天</translation>
    </message>
</context>
<context>
    <name>zn::TznMain</name>
    <message>
        <source>The cities on the map with their local time and date</source>
        <translation>地图上的城市及其当地时间和日期</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Visit Halvex Limited on the web</source>
        <translation>访问 Halvex Limited 网站</translation>
    </message>
    <message>
        <source>Halvex Limited on the web</source>
        <translation>Halvex Limited 网站</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>设置时钟</translation>
    </message>
    <message>
        <source>Set system clock</source>
        <translation>设置系统时钟</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Change program settings</source>
        <translation>更改程序设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open help file</source>
        <translation>打开帮助文件</translation>
    </message>
    <message>
        <source>&amp;Sync Clock</source>
        <translation>同步时钟(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Calendar</source>
        <translation>显示日历(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Plan a meeting…</source>
        <translation>计划会议(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Unload</source>
        <translation>退出(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>显示提示</translation>
    </message>
    <message>
        <source>Shows the city&apos;s hint on the map</source>
        <translation>在地图上显示该城市的提示</translation>
    </message>
</context>
<context>
    <name>zn::TznPlanner</name>
    <message>
        <source>Plan a meeting</source>
        <translation>计划会议</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Show the day before (Page Up)</source>
        <translation>显示前一天（Page Up）</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Show the day after (Page Down)</source>
        <translation>显示后一天（Page Down）</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Hours here and in the cities</source>
        <translation>本地与各城市的时刻</translation>
    </message>
    <message>
        <source>One column per hour of the day here, one row per city; Left and Right choose the hour, Page Up and Page Down the day</source>
        <translation>每列是本地一天中的一个小时，每行是一个城市；左右方向键选择小时，Page Up 和 Page Down 选择日期</translation>
    </message>
    <message>
        <source>Work starts at</source>
        <translation>工作开始时间</translation>
    </message>
    <message>
        <source>Work ends at</source>
        <translation>工作结束时间</translation>
    </message>
    <message>
        <source>:00</source>
        <comment>a whole hour</comment>
        <translation>:00</translation>
    </message>
    <message>
        <source>The selected hour</source>
        <translation>选定的时间</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selected hour in words (Ctrl+C)</source>
        <translation>以文字形式复制选定的时间（Ctrl+C）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Work hours:</source>
        <translation>工作时间(&amp;W)：</translation>
    </message>
    <message>
        <source>to</source>
        <comment>work hours: from one hour to another</comment>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>zn::TznSettings</name>
    <message>
        <source>No status information available</source>
        <translation>没有可用的状态信息</translation>
    </message>
    <message>
        <source>A clock update is running; its result will show here.</source>
        <translation>正在更新时钟，结果将显示在这里。</translation>
    </message>
    <message>
        <source>Choose skin file</source>
        <translation>选择皮肤文件</translation>
    </message>
    <message>
        <source>Skins (*.bmp)</source>
        <translation>皮肤 (*.bmp)</translation>
    </message>
    <message>
        <source>Zonaria Settings</source>
        <translation>Zonaria 设置</translation>
    </message>
    <message>
        <source>%1 is not a valid skin file</source>
        <translation>%1 不是有效的皮肤文件</translation>
    </message>
    <message>
        <source>%1 could not be added: the file for added cities cannot be written.</source>
        <translation>无法添加 %1：无法写入存放已添加城市的文件。</translation>
    </message>
    <message>
        <source>%1 could not be added: the file %2 cannot be written.</source>
        <translation>无法添加 %1：无法写入文件 %2。</translation>
    </message>
    <message>
        <source>World atlas not available</source>
        <translation>世界地图集不可用</translation>
    </message>
    <message>
        <source>World atlas not available: %1</source>
        <translation>世界地图集不可用：%1</translation>
    </message>
    <message>
        <source>City data from GeoNames, geonames.org, licensed under CC BY 4.0</source>
        <translation>城市数据来自 GeoNames（geonames.org），依据 CC BY 4.0 许可</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>常规(&amp;G)</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> 设置 </translation>
    </message>
    <message>
        <source>&amp;Run in system tray?</source>
        <translation>在系统托盘中运行(&amp;R)</translation>
    </message>
    <message>
        <source>Show only an icon in the system tray when minimized</source>
        <translation>最小化时只在系统托盘中显示图标</translation>
    </message>
    <message>
        <source>&amp;Start Zonaria when I log in</source>
        <translation>登录时启动 Zonaria(&amp;S)</translation>
    </message>
    <message>
        <source>Start the program with the desktop session, through its autostart entry</source>
        <translation>通过自动启动项，在桌面会话开始时启动本程序</translation>
    </message>
    <message>
        <source> Skin </source>
        <translation> 皮肤 </translation>
    </message>
    <message>
        <source>File containing the skin for the program window</source>
        <translation>包含程序窗口皮肤的文件</translation>
    </message>
    <message>
        <source>Skin file</source>
        <translation>皮肤文件</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>选择(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose a new skin</source>
        <translation>选择新的皮肤</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>时钟(&amp;L)</translation>
    </message>
    <message>
        <source> Update system clock </source>
        <translation> 更新系统时钟 </translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>从不(&amp;N)</translation>
    </message>
    <message>
        <source>Select this if your computer doesn&apos;t have an Internet connection</source>
        <translation>如果您的计算机没有连接互联网，请选择此项</translation>
    </message>
    <message>
        <source>M&amp;anually</source>
        <translation>手动(&amp;A)</translation>
    </message>
    <message>
        <source>Set the clock only when you click the &quot;Set Clock&quot; button</source>
        <translation>仅在您单击“设置时钟”按钮时设置时钟</translation>
    </message>
    <message>
        <source>Automatically, &amp;every</source>
        <translation>自动，每隔(&amp;E)</translation>
    </message>
    <message>
        <source>Set the clock automatically, at regular intervals (use if you have a permanent Internet connection)</source>
        <translation>按固定间隔自动设置时钟（适用于一直连接互联网的计算机）</translation>
    </message>
    <message>
        <source>How many hours pass between two automatic clock updates</source>
        <translation>两次自动更新时钟之间间隔的小时数</translation>
    </message>
    <message>
        <source>Update interval in hours</source>
        <translation>更新间隔（小时）</translation>
    </message>
    <message numerus="yes">
        <source>hour&amp;s</source>
        <extracomment>After the field with the number of hours: the word alone, without %n.</extracomment>
        <translation>
            <numerusform>小时(&amp;S)</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically, when &amp;dial-up connection active</source>
        <translation>拨号连接时自动更新(&amp;D)</translation>
    </message>
    <message>
        <source>Set the clock at intervals, when a dial-up connection is active</source>
        <translation>在拨号连接处于活动状态时按间隔设置时钟</translation>
    </message>
    <message>
        <source>&amp;Use this time server:</source>
        <translation>使用此时间服务器(&amp;U)：</translation>
    </message>
    <message>
        <source>Name of the Internet time server</source>
        <translation>互联网时间服务器的名称</translation>
    </message>
    <message>
        <source>Time server</source>
        <translation>时间服务器</translation>
    </message>
    <message>
        <source>Update N&amp;ow</source>
        <translation>立即更新(&amp;O)</translation>
    </message>
    <message>
        <source>Update the clock now</source>
        <translation>立即更新时钟</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The result of the last clock update</source>
        <translation>上次更新时钟的结果</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>地图(&amp;M)</translation>
    </message>
    <message>
        <source> Map view </source>
        <translation> 地图视图 </translation>
    </message>
    <message>
        <source>Choose a map view to suit your location</source>
        <translation>请选择适合您所在地区的地图视图</translation>
    </message>
    <message>
        <source>Choose the map you want to display</source>
        <translation>选择要显示的地图</translation>
    </message>
    <message>
        <source>World, centered on &amp;Europe</source>
        <translation>世界，以欧洲为中心(&amp;E)</translation>
    </message>
    <message>
        <source>World, centered on &amp;America</source>
        <translation>世界，以美洲为中心(&amp;A)</translation>
    </message>
    <message>
        <source>World, centered on Au&amp;stralasia</source>
        <translation>世界，以澳大拉西亚为中心(&amp;S)</translation>
    </message>
    <message>
        <source>Europe and &amp;central Asia</source>
        <translation>欧洲和中亚(&amp;C)</translation>
    </message>
    <message>
        <source>North America &amp;only</source>
        <translation>仅北美洲(&amp;O)</translation>
    </message>
    <message>
        <source>Sho&amp;w Sun&apos;s shadow</source>
        <translation>显示夜间阴影(&amp;W)</translation>
    </message>
    <message>
        <source>Show night and day on the map</source>
        <translation>在地图上显示白天和黑夜</translation>
    </message>
    <message>
        <source>&amp;Keep labels apart</source>
        <translation>标签互不重叠(&amp;K)</translation>
    </message>
    <message>
        <source>Move city labels off each other and inside the map</source>
        <translation>移动城市标签，使其互不重叠并保持在地图内</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>Select the font to use for cities on the map</source>
        <translation>选择地图上城市名称使用的字体</translation>
    </message>
    <message>
        <source>Ci&amp;ties</source>
        <translation>城市(&amp;T)</translation>
    </message>
    <message>
        <source> Cities to display </source>
        <translation> 要显示的城市 </translation>
    </message>
    <message>
        <source>C&amp;ities</source>
        <translation>城市(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>已显示(&amp;D)</translation>
    </message>
    <message>
        <source>Type a part of a city&apos;s name to find any city of the world</source>
        <translation>输入城市名称的一部分，即可查找世界上的任何城市</translation>
    </message>
    <message>
        <source>Search any city</source>
        <translation>搜索任意城市</translation>
    </message>
    <message>
        <source>The full list of cities you can choose from</source>
        <translation>可供选择的全部城市列表</translation>
    </message>
    <message>
        <source>Available cities</source>
        <translation>可选城市</translation>
    </message>
    <message>
        <source>Add a city to the list of those displayed</source>
        <translation>将城市添加到显示列表</translation>
    </message>
    <message>
        <source>Add city</source>
        <translation>添加城市</translation>
    </message>
    <message>
        <source>Remove a city from the list of those displayed</source>
        <translation>从显示列表中移除城市</translation>
    </message>
    <message>
        <source>Remove city</source>
        <translation>移除城市</translation>
    </message>
    <message>
        <source>The list of cities you want to display on the selected map</source>
        <translation>要在所选地图上显示的城市列表</translation>
    </message>
    <message>
        <source>Displayed cities</source>
        <translation>显示的城市</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>关于(&amp;B)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>The maker&apos;s web site; click to open it</source>
        <translation>开发商网站；单击即可打开</translation>
    </message>
    <message>
        <source>About Hal&amp;vex</source>
        <translation>关于 Halvex(&amp;V)</translation>
    </message>
    <message>
        <source>About Halvex</source>
        <translation>关于 Halvex</translation>
    </message>
    <message>
        <source>Halvex is a small workshop that makes quiet, dependable desktop tools: programs that do one job well and stay out of the way.</source>
        <translation>Halvex 是一家小型工作室，专门制作低调、可靠的桌面工具：每个程序只专注做好一件事，从不打扰您。</translation>
    </message>
    <message>
        <source>Zonaria is free to use. Ideas, skins and city lists from its users are always welcome; the web site on the About page tells how to reach us.</source>
        <translation>Zonaria 可免费使用。我们随时欢迎用户提供想法、皮肤和城市列表；联系方式请见“关于”页面上的网站。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
</TS>
