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
    <message>
        <source>%1 µs, %2 degrees</source>
        <translation>%1 微秒，%2 度</translation>
    </message>
    <message>
        <source>The upgrade is over: the servo is disconnected.</source>
        <translation>升级已结束：舵机已断开。</translation>
    </message>
    <message>
        <source>Firmware file %1 loaded, %2 bytes.</source>
        <translation>已加载固件文件 %1，%2 字节。</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>changed, not written</source>
        <translation>已修改，未写入</translation>
    </message>
    <message>
        <source>Values not written</source>
        <translation>数值未写入</translation>
    </message>
    <message>
        <source>Some values in the form are not written to the servo. Write them before closing?</source>
        <translation>表单中有些数值尚未写入舵机。关闭前写入吗？</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>写入数据</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Write back the values the servo held before the last write (%1)</source>
        <translation>写回上次写入之前舵机中的数值 (%1)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Undo: previous values written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;撤销：已写回之前的数值&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo failed: the previous values were not written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;撤销失败：之前的数值未写回&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: no servo is connected&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;拒绝撤销：未连接舵机&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: another servo is connected since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;拒绝撤销：写入后已连接另一个舵机&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the port changed since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;拒绝撤销：写入后端口已更改&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the servo has not answered yet&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;拒绝撤销：舵机尚未应答&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: an LCD card upgrade is running&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;拒绝撤销：LCD 编程卡正在升级&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Backups cannot be written in %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;无法在 %1 中写入备份&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Open backup</source>
        <translation>打开备份</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;重发次数：%1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>What to check:</source>
        <translation>请检查：</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>复制日志</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>保存日志…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>无法保存日志。</translation>
    </message>
    <message>
        <source>Choose a folder you may write to.</source>
        <translation>请选择一个您可以写入的文件夹。</translation>
    </message>
    <message>
        <source>How much drive the motor may get. Lower runs cooler and draws less current.</source>
        <translation>电机可获得的驱动力大小。调低则发热更少、电流更小。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more drive.</source>
        <translation>等级 %1 至 %2：等级越高，驱动力越大。</translation>
    </message>
    <message>
        <source>Extra drive when a move starts. More feels snappier; too much can overshoot.</source>
        <translation>动作开始时额外的驱动力。越大越灵敏；过大可能过冲。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level gives a stronger boost.</source>
        <translation>等级 %1 至 %2：等级越高，增强越强。</translation>
    </message>
    <message>
        <source>How small a change of the signal is ignored around the held position. Smaller is more precise; too small can make the servo jitter.</source>
        <translation>在保持位置附近，多小的信号变化会被忽略。越小越精确；过小可能使舵机抖动。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level ignores larger changes.</source>
        <translation>等级 %1 至 %2：等级越高，忽略的变化越大。</translation>
    </message>
    <message>
        <source>How quickly the servo reacts to a change of the signal.</source>
        <translation>舵机对信号变化的反应速度。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level reacts faster.</source>
        <translation>等级 %1 至 %2：等级越高，反应越快。</translation>
    </message>
    <message>
        <source>The most force the servo uses to reach and hold a position.</source>
        <translation>舵机到达并保持位置时使用的最大力量。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more force.</source>
        <translation>等级 %1 至 %2：等级越高，力量越大。</translation>
    </message>
    <message>
        <source>How firmly the servo brakes as it arrives. More stops overshoot; too much makes the end of a move sluggish.</source>
        <translation>舵机到位时刹车的力度。越大越能防止过冲；过大会使动作末端迟缓。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level brakes harder.</source>
        <translation>等级 %1 至 %2：等级越高，刹车越强。</translation>
    </message>
    <message>
        <source>Moves the centre position a little, to trim a linkage.</source>
        <translation>稍微移动中位，用于微调连杆。</translation>
    </message>
    <message>
        <source>Steps %1 to %2: 0 keeps the servo&apos;s own centre; each step moves it a little further to one side.</source>
        <translation>步数 %1 至 %2：0 保持舵机自身的中位；每一步都向一侧再移动一点。</translation>
    </message>
    <message>
        <source>On: after power-up the servo moves slowly to its first position instead of jumping.</source>
        <translation>开：上电后舵机缓慢移动到初始位置，而不是突然跳动。</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 或 %2。</translation>
    </message>
    <message>
        <source>Connect a servo to see its model&apos;s default.</source>
        <translation>连接舵机后可查看其型号的默认值。</translation>
    </message>
    <message>
        <source>No default for this model.</source>
        <translation>此型号没有默认值。</translation>
    </message>
    <message>
        <source>Default for this model: %1.</source>
        <translation>此型号的默认值：%1。</translation>
    </message>
    <message>
        <source>Is the servo powered? The adapter alone does not power it.</source>
        <translation>舵机通电了吗？仅靠适配器不会给它供电。</translation>
    </message>
    <message>
        <source>Is the servo&apos;s signal wire on the adapter&apos;s signal pin?</source>
        <translation>舵机的信号线接在适配器的信号针上了吗？</translation>
    </message>
    <message>
        <source>Is the port chosen the adapter&apos;s? Unplug the adapter and see which port leaves the list.</source>
        <translation>所选端口是适配器的吗？拔下适配器，看看哪个端口从列表中消失。</translation>
    </message>
    <message>
        <source>Is it a servo of a kind Quillomar supports?</source>
        <translation>这是 Quillomar 支持的舵机类型吗？</translation>
    </message>
    <message>
        <source>The port is gone, or none is chosen. Plug the adapter in and choose its port in the list.</source>
        <translation>端口已不存在，或未选择端口。请插入适配器，并在列表中选择它的端口。</translation>
    </message>
    <message>
        <source>The port is in use by another program. Close it, then press Connect again.</source>
        <translation>端口正被其他程序占用。请关闭该程序，然后再次点击“连接”。</translation>
    </message>
    <message>
        <source>The port is in use by %1. Close that program, then press Connect again.</source>
        <translation>端口正被 %1 占用。请关闭该程序，然后再次点击“连接”。</translation>
    </message>
    <message>
        <source>You may not open this port. Add yourself to the dialout group (sudo usermod -aG dialout $USER, then log in again) or install the udev rule.</source>
        <translation>您没有打开此端口的权限。请将自己加入 dialout 组（sudo usermod -aG dialout $USER，然后重新登录），或安装 udev 规则。</translation>
    </message>
    <message>
        <source>See &quot;%1&quot; in the README.</source>
        <translation>请参阅 README 中的“%1”。</translation>
    </message>
    <message>
        <source>Is the adapter plugged in, and is the port chosen its own?</source>
        <translation>适配器插好了吗？所选端口是它的吗？</translation>
    </message>
</context>
</TS>
