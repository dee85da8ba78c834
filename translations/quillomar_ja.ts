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
    <message>
        <source>%1 µs, %2 degrees</source>
        <translation>%1 マイクロ秒、%2 度</translation>
    </message>
    <message>
        <source>The upgrade is over: the servo is disconnected.</source>
        <translation>アップデートが終了しました。サーボは切断されています。</translation>
    </message>
    <message>
        <source>Firmware file %1 loaded, %2 bytes.</source>
        <translation>ファームウェアファイル %1 を読み込みました（%2 バイト）。</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>changed, not written</source>
        <translation>変更済み、未書込</translation>
    </message>
    <message>
        <source>Values not written</source>
        <translation>未書込の値</translation>
    </message>
    <message>
        <source>Some values in the form are not written to the servo. Write them before closing?</source>
        <translation>フォームの一部の値がサーボに書き込まれていません。閉じる前に書き込みますか？</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>データ書込</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Write back the values the servo held before the last write (%1)</source>
        <translation>前回の書込の前にサーボが持っていた値を書き戻します (%1)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Undo: previous values written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;元に戻す: 以前の値を書き戻しました&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo failed: the previous values were not written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せませんでした: 以前の値は書き戻されていません&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: no servo is connected&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せません: サーボが接続されていません&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: another servo is connected since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せません: 書込の後に別のサーボが接続されました&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the port changed since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せません: 書込の後にポートが変わりました&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the servo has not answered yet&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せません: サーボがまだ応答していません&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: an LCD card upgrade is running&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;元に戻せません: LCDカードのアップデート中です&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Backups cannot be written in %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;%1 にバックアップを書き込めません&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Open backup</source>
        <translation>バックアップを開く</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;再送回数: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>What to check:</source>
        <translation>次を確認してください：</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>ログをコピー</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>ログを保存…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>ログを保存できませんでした。</translation>
    </message>
    <message>
        <source>Choose a folder you may write to.</source>
        <translation>書き込みできるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>How much drive the motor may get. Lower runs cooler and draws less current.</source>
        <translation>モーターに与える駆動力の上限です。低くすると発熱と消費電流が減ります。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more drive.</source>
        <translation>レベル %1～%2：高いほど駆動力が大きくなります。</translation>
    </message>
    <message>
        <source>Extra drive when a move starts. More feels snappier; too much can overshoot.</source>
        <translation>動き出しに加える追加の駆動力です。大きいほど機敏になり、大きすぎると行き過ぎることがあります。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level gives a stronger boost.</source>
        <translation>レベル %1～%2：高いほどブーストが強くなります。</translation>
    </message>
    <message>
        <source>How small a change of the signal is ignored around the held position. Smaller is more precise; too small can make the servo jitter.</source>
        <translation>保持位置のまわりで、どの程度までの信号の変化を無視するかです。小さいほど精密になり、小さすぎるとサーボが震えることがあります。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level ignores larger changes.</source>
        <translation>レベル %1～%2：高いほど大きな変化まで無視します。</translation>
    </message>
    <message>
        <source>How quickly the servo reacts to a change of the signal.</source>
        <translation>信号の変化にサーボがどれだけ速く反応するかです。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level reacts faster.</source>
        <translation>レベル %1～%2：高いほど速く反応します。</translation>
    </message>
    <message>
        <source>The most force the servo uses to reach and hold a position.</source>
        <translation>位置に到達し保持するためにサーボが使う最大の力です。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more force.</source>
        <translation>レベル %1～%2：高いほど大きな力を使えます。</translation>
    </message>
    <message>
        <source>How firmly the servo brakes as it arrives. More stops overshoot; too much makes the end of a move sluggish.</source>
        <translation>到着時にサーボがどれだけ強くブレーキをかけるかです。強いほど行き過ぎを防ぎ、強すぎると動きの終わりが鈍くなります。</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level brakes harder.</source>
        <translation>レベル %1～%2：高いほど強くブレーキをかけます。</translation>
    </message>
    <message>
        <source>Moves the centre position a little, to trim a linkage.</source>
        <translation>リンケージを調整するために、センター位置を少し動かします。</translation>
    </message>
    <message>
        <source>Steps %1 to %2: 0 keeps the servo&apos;s own centre; each step moves it a little further to one side.</source>
        <translation>ステップ %1～%2：0 はサーボ本来のセンターのままで、1 ステップごとに片側へ少しずつ動きます。</translation>
    </message>
    <message>
        <source>On: after power-up the servo moves slowly to its first position instead of jumping.</source>
        <translation>オン：電源投入後、サーボは急に動かず、ゆっくり最初の位置へ動きます。</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 または %2。</translation>
    </message>
    <message>
        <source>Connect a servo to see its model&apos;s default.</source>
        <translation>サーボを接続すると、そのモデルの初期値が表示されます。</translation>
    </message>
    <message>
        <source>No default for this model.</source>
        <translation>このモデルには初期値がありません。</translation>
    </message>
    <message>
        <source>Default for this model: %1.</source>
        <translation>このモデルの初期値：%1。</translation>
    </message>
    <message>
        <source>Is the servo powered? The adapter alone does not power it.</source>
        <translation>サーボに電源は入っていますか？アダプターだけでは給電されません。</translation>
    </message>
    <message>
        <source>Is the servo&apos;s signal wire on the adapter&apos;s signal pin?</source>
        <translation>サーボの信号線はアダプターの信号ピンにつながっていますか？</translation>
    </message>
    <message>
        <source>Is the port chosen the adapter&apos;s? Unplug the adapter and see which port leaves the list.</source>
        <translation>選んだポートはアダプターのものですか？アダプターを抜いて、一覧から消えるポートを確かめてください。</translation>
    </message>
    <message>
        <source>Is it a servo of a kind Quillomar supports?</source>
        <translation>Quillomar が対応する種類のサーボですか？</translation>
    </message>
    <message>
        <source>The port is gone, or none is chosen. Plug the adapter in and choose its port in the list.</source>
        <translation>ポートがなくなったか、選ばれていません。アダプターを差し込み、一覧からそのポートを選んでください。</translation>
    </message>
    <message>
        <source>The port is in use by another program. Close it, then press Connect again.</source>
        <translation>ポートは別のプログラムが使用中です。そのプログラムを閉じてから、もう一度「接続」を押してください。</translation>
    </message>
    <message>
        <source>The port is in use by %1. Close that program, then press Connect again.</source>
        <translation>ポートは %1 が使用中です。そのプログラムを閉じてから、もう一度「接続」を押してください。</translation>
    </message>
    <message>
        <source>You may not open this port. Add yourself to the dialout group (sudo usermod -aG dialout $USER, then log in again) or install the udev rule.</source>
        <translation>このポートを開く権限がありません。dialout グループに参加する（sudo usermod -aG dialout $USER の後、ログインし直す）か、udev ルールをインストールしてください。</translation>
    </message>
    <message>
        <source>See &quot;%1&quot; in the README.</source>
        <translation>README の「%1」を参照してください。</translation>
    </message>
    <message>
        <source>Is the adapter plugged in, and is the port chosen its own?</source>
        <translation>アダプターは差し込まれていますか？選んだポートはそのアダプターのものですか？</translation>
    </message>
</context>
</TS>
