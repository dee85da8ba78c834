<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Connect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;舵机连接成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Disconnect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;舵机断开成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Read servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;读取舵机成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Write servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;写入舵机成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Default servo  success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;舵机恢复默认成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Different kinds of servo!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;舵机型号不同！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to read.</source>
        <translation>请稍候！读取需要几秒钟。</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to write.</source>
        <translation>请稍候！写入需要几秒钟。</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to connect.</source>
        <translation>请稍候！连接需要几秒钟。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Save file success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;保存文件成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Save file fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;保存文件失败！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Open file success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;打开文件成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Open file fail!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;打开文件失败！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Connect LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;连接 LCD 编程卡成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Connect LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;连接 LCD 编程卡失败！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Begin update LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;已开始升级 LCD 编程卡！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Upgrade LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;LCD 编程卡升级成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Upgrade LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;LCD 编程卡升级失败！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Connect.&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</source>
        <translation>正在连接…&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please connect!</source>
        <translation>请先连接舵机！</translation>
    </message>
    <message>
        <source>Servo disconnect!</source>
        <translation>舵机已断开！</translation>
    </message>
    <message>
        <source>The servo not support!</source>
        <translation>不支持此舵机！</translation>
    </message>
    <message>
        <source>Read data fail!</source>
        <translation>读取数据失败！</translation>
    </message>
    <message>
        <source>Write data fail!</source>
        <translation>写入数据失败！</translation>
    </message>
    <message>
        <source>Default data fail!</source>
        <translation>恢复默认失败！</translation>
    </message>
    <message>
        <source>Connect servo fail!</source>
        <translation>连接舵机失败！</translation>
    </message>
    <message>
        <source>Disconnect servo fail!</source>
        <translation>断开舵机失败！</translation>
    </message>
    <message>
        <source>Please choose right firmware</source>
        <translation>请选择正确的固件。</translation>
    </message>
    <message>
        <source>Please load firmware</source>
        <translation>请先加载固件。</translation>
    </message>
    <message>
        <source>Please check connection</source>
        <translation>请检查连接。</translation>
    </message>
    <message>
        <source>The firmware file is empty!</source>
        <translation>固件文件为空！</translation>
    </message>
    <message>
        <source>The firmware file is too large!</source>
        <translation>固件文件过大！</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>bat File(*.bat)</source>
        <translation>bat 文件(*.bat)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>binary(*.bin)</source>
        <translation>二进制文件(*.bin)</translation>
    </message>
    <message>
        <source>Broad Band</source>
        <translation>宽频</translation>
    </message>
    <message>
        <source>Narrow Band</source>
        <translation>窄频</translation>
    </message>
    <message>
        <source>500us</source>
        <translation>500us</translation>
    </message>
    <message>
        <source>900us</source>
        <translation>900us</translation>
    </message>
    <message>
        <source>1500us</source>
        <translation>1500us</translation>
    </message>
    <message>
        <source>2100us</source>
        <translation>2100us</translation>
    </message>
    <message>
        <source>2500us</source>
        <translation>2500us</translation>
    </message>
    <message>
        <source>750us</source>
        <translation>750us</translation>
    </message>
    <message>
        <source>1000us</source>
        <translation>1000us</translation>
    </message>
    <message>
        <source>Load firmware</source>
        <translation>加载固件</translation>
    </message>
    <message>
        <source> LCD Upgrade</source>
        <translation> LCD 编程卡升级</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> 连接</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>读取数据</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>写入数据</translation>
    </message>
    <message>
        <source>Max Power</source>
        <translation>最大功率</translation>
    </message>
    <message>
        <source>Turn Boost</source>
        <translation>转动增强</translation>
    </message>
    <message>
        <source>Dead Band</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Response Level</source>
        <translation>响应等级</translation>
    </message>
    <message>
        <source>Max Torque</source>
        <translation>最大扭力</translation>
    </message>
    <message>
        <source>Turn Brake</source>
        <translation>转动刹车</translation>
    </message>
    <message>
        <source>Center Adjustment</source>
        <translation>中位调整</translation>
    </message>
    <message>
        <source>Soft Start</source>
        <translation>软启动</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>  Ver.1.0</source>
        <translation>  Ver.1.0</translation>
    </message>
    <message>
        <source> Ver.</source>
        <translation> Ver.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Servo Test</source>
        <translation>舵机测试</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>  Update</source>
        <translation>  升级</translation>
    </message>
    <message>
        <source>KRV-A07</source>
        <translation>KRV-A07</translation>
    </message>
    <message>
        <source>H7021N4</source>
        <translation>H7021N4</translation>
    </message>
    <message>
        <source>RQ-71TN</source>
        <translation>RQ-71TN</translation>
    </message>
    <message>
        <source>RQ-72TN</source>
        <translation>RQ-72TN</translation>
    </message>
    <message>
        <source>RQ-73TN</source>
        <translation>RQ-73TN</translation>
    </message>
    <message>
        <source>LCD card upgrade running</source>
        <translation>LCD 编程卡升级进行中</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.</source>
        <translation>LCD 编程卡正在升级。现在关闭会使编程卡只写入一半，必须重新完整升级。</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>继续升级</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍然关闭</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running</source>
        <translation>LCD 编程卡正在升级</translation>
    </message>
    <message>
        <source>Waiting for the servo&apos;s answer</source>
        <translation>正在等待舵机应答</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Commanded angle</source>
        <translation>指令角度</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Servo version</source>
        <translation>舵机版本</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>固件文件</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;重发次数：%1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
</TS>
