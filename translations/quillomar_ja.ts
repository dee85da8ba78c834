<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Connect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;サーボ接続成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Disconnect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;サーボ切断成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Read servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;サーボ読込成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Write servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;サーボ書込成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Default servo  success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;サーボ初期化成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Different kinds of servo!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;サーボの種類が違います。&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to read.</source>
        <translation>お待ちください。読込に数秒かかります。</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to write.</source>
        <translation>お待ちください。書込に数秒かかります。</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to connect.</source>
        <translation>お待ちください。接続に数秒かかります。</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Save file success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;ファイル保存成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Save file fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;ファイル保存失敗！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Open file success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;ファイル読込成功！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Open file fail!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;ファイル読込失敗！&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Connect LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;LCDカード接続成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Connect LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;LCDカード接続失敗！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Begin update LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;LCDカードのアップデート開始！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Upgrade LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;LCDカードのアップデート成功！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Upgrade LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;LCDカードのアップデート失敗！&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Connect.&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</source>
        <translation>接続中…&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please connect!</source>
        <translation>先にサーボを接続してください。</translation>
    </message>
    <message>
        <source>Servo disconnect!</source>
        <translation>サーボとの接続が切れました。</translation>
    </message>
    <message>
        <source>The servo not support!</source>
        <translation>このサーボには対応していません。</translation>
    </message>
    <message>
        <source>Read data fail!</source>
        <translation>データ読込失敗！</translation>
    </message>
    <message>
        <source>Write data fail!</source>
        <translation>データ書込失敗！</translation>
    </message>
    <message>
        <source>Default data fail!</source>
        <translation>初期化失敗！</translation>
    </message>
    <message>
        <source>Connect servo fail!</source>
        <translation>サーボ接続失敗！</translation>
    </message>
    <message>
        <source>Disconnect servo fail!</source>
        <translation>サーボ切断失敗！</translation>
    </message>
    <message>
        <source>Please choose right firmware</source>
        <translation>正しいファームウェアを選んでください。</translation>
    </message>
    <message>
        <source>Please load firmware</source>
        <translation>先にファームウェアを読み込んでください。</translation>
    </message>
    <message>
        <source>Please check connection</source>
        <translation>接続を確認してください。</translation>
    </message>
    <message>
        <source>The firmware file is empty!</source>
        <translation>ファームウェアファイルが空です。</translation>
    </message>
    <message>
        <source>The firmware file is too large!</source>
        <translation>ファームウェアファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>bat File(*.bat)</source>
        <translation>batファイル(*.bat)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>binary(*.bin)</source>
        <translation>バイナリファイル(*.bin)</translation>
    </message>
    <message>
        <source>Broad Band</source>
        <translation>ワイドバンド</translation>
    </message>
    <message>
        <source>Narrow Band</source>
        <translation>ナローバンド</translation>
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
        <translation>ファーム読込</translation>
    </message>
    <message>
        <source> LCD Upgrade</source>
        <translation> LCDカードのアップデート</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> 接続</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>データ読込</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>データ書込</translation>
    </message>
    <message>
        <source>Max Power</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>Turn Boost</source>
        <translation>回転ブースト</translation>
    </message>
    <message>
        <source>Dead Band</source>
        <translation>デッドバンド</translation>
    </message>
    <message>
        <source>Response Level</source>
        <translation>レスポンス</translation>
    </message>
    <message>
        <source>Max Torque</source>
        <translation>最大トルク</translation>
    </message>
    <message>
        <source>Turn Brake</source>
        <translation>回転ブレーキ</translation>
    </message>
    <message>
        <source>Center Adjustment</source>
        <translation>センター調整</translation>
    </message>
    <message>
        <source>Soft Start</source>
        <translation>ソフト起動</translation>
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
        <translation>オフ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Servo Test</source>
        <translation>サーボテスト</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>  Update</source>
        <translation>  アップデート</translation>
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
        <translation>LCDカードのアップデート中</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.</source>
        <translation>LCDカードのアップデート中です。今閉じるとカードは書き込み途中のままになり、最初からアップデートし直す必要があります。</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>アップデートを続ける</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>それでも閉じる</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running</source>
        <translation>LCDカードのアップデート中です。</translation>
    </message>
    <message>
        <source>Waiting for the servo&apos;s answer</source>
        <translation>サーボの応答を待っています。</translation>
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
        <translation>ポート</translation>
    </message>
    <message>
        <source>Servo version</source>
        <translation>サーボのバージョン</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>ファームウェアファイル</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;再送回数: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
</TS>
