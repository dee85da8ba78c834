<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Connect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;Servo verbunden!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Disconnect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;Servo getrennt!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Read servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Servo ausgelesen!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Write servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Daten zum Servo übertragen!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Default servo  success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Servo zurückgesetzt!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Different kinds of servo!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Anderer Servotyp!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to read.</source>
        <translation>Bitte warten! Das Auslesen dauert einige Sekunden.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to write.</source>
        <translation>Bitte warten! Das Übertragen dauert einige Sekunden.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to connect.</source>
        <translation>Bitte warten! Das Verbinden dauert einige Sekunden.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Save file success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Datei gespeichert!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Save file fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Speichern fehlgeschlagen!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Open file success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Datei geöffnet!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Open file fail!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Öffnen fehlgeschlagen!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Connect LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;LCD-Karte verbunden!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Connect LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Verbindung zur LCD-Karte fehlgeschlagen!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Begin update LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Update der LCD-Karte gestartet!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Upgrade LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Update der LCD-Karte erfolgreich!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Upgrade LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Update der LCD-Karte fehlgeschlagen!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Connect.&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</source>
        <translation>Verbinde …&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please connect!</source>
        <translation>Bitte zuerst verbinden!</translation>
    </message>
    <message>
        <source>Servo disconnect!</source>
        <translation>Verbindung zum Servo verloren!</translation>
    </message>
    <message>
        <source>The servo not support!</source>
        <translation>Dieses Servo wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>Read data fail!</source>
        <translation>Auslesen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Write data fail!</source>
        <translation>Übertragen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Default data fail!</source>
        <translation>Zurücksetzen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Connect servo fail!</source>
        <translation>Verbindung zum Servo fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Disconnect servo fail!</source>
        <translation>Trennen vom Servo fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please choose right firmware</source>
        <translation>Bitte die richtige Firmware wählen.</translation>
    </message>
    <message>
        <source>Please load firmware</source>
        <translation>Bitte zuerst die Firmware laden.</translation>
    </message>
    <message>
        <source>Please check connection</source>
        <translation>Bitte die Verbindung prüfen.</translation>
    </message>
    <message>
        <source>The firmware file is empty!</source>
        <translation>Die Firmware-Datei ist leer!</translation>
    </message>
    <message>
        <source>The firmware file is too large!</source>
        <translation>Die Firmware-Datei ist zu groß!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>bat File(*.bat)</source>
        <translation>bat-Datei(*.bat)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>binary(*.bin)</source>
        <translation>Binärdatei(*.bin)</translation>
    </message>
    <message>
        <source>Broad Band</source>
        <translation>Breitband</translation>
    </message>
    <message>
        <source>Narrow Band</source>
        <translation>Schmalband</translation>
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
        <translation>Firmware laden</translation>
    </message>
    <message>
        <source> LCD Upgrade</source>
        <translation> LCD-Karten-Update</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> Verbinden</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Max Power</source>
        <translation>Max. Leistung</translation>
    </message>
    <message>
        <source>Turn Boost</source>
        <translation>Dreh-Boost</translation>
    </message>
    <message>
        <source>Dead Band</source>
        <translation>Totband</translation>
    </message>
    <message>
        <source>Response Level</source>
        <translation>Ansprechstufe</translation>
    </message>
    <message>
        <source>Max Torque</source>
        <translation>Max. Stellkraft</translation>
    </message>
    <message>
        <source>Turn Brake</source>
        <translation>Drehbremse</translation>
    </message>
    <message>
        <source>Center Adjustment</source>
        <translation>Mittenjustierung</translation>
    </message>
    <message>
        <source>Soft Start</source>
        <translation>Sanftanlauf</translation>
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
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Servo Test</source>
        <translation>Servotest</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>  Update</source>
        <translation>  Update</translation>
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
        <translation>Update der LCD-Karte läuft</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.</source>
        <translation>Ein Update der LCD-Karte läuft. Wird das Programm jetzt geschlossen, bleibt die Karte halb beschrieben und muss komplett neu aktualisiert werden.</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>Weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running</source>
        <translation>Ein Update der LCD-Karte läuft</translation>
    </message>
    <message>
        <source>Waiting for the servo&apos;s answer</source>
        <translation>Warten auf die Antwort des Servos</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Commanded angle</source>
        <translation>Vorgegebener Winkel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Servo version</source>
        <translation>Servo-Version</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Benötigte Wiederholungen: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
</TS>
