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
    <message>
        <source>%1 µs, %2 degrees</source>
        <translation>%1 µs, %2 Grad</translation>
    </message>
    <message>
        <source>The upgrade is over: the servo is disconnected.</source>
        <translation>Das Update ist beendet: Das Servo ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>Firmware file %1 loaded, %2 bytes.</source>
        <translation>Firmware-Datei %1 geladen, %2 Byte.</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>changed, not written</source>
        <translation>geändert, nicht übertragen</translation>
    </message>
    <message>
        <source>Values not written</source>
        <translation>Werte nicht übertragen</translation>
    </message>
    <message>
        <source>Some values in the form are not written to the servo. Write them before closing?</source>
        <translation>Einige Werte im Formular sind noch nicht zum Servo übertragen. Vor dem Schließen übertragen?</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Write back the values the servo held before the last write (%1)</source>
        <translation>Die Werte zurückschreiben, die das Servo vor dem letzten Übertragen hatte (%1)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Undo: previous values written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Rückgängig: vorherige Werte zurückgeschrieben&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo failed: the previous values were not written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig fehlgeschlagen: die vorherigen Werte wurden nicht zurückgeschrieben&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: no servo is connected&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig abgelehnt: kein Servo verbunden&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: another servo is connected since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig abgelehnt: seit dem Übertragen ist ein anderes Servo verbunden&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the port changed since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig abgelehnt: der Anschluss hat sich seit dem Übertragen geändert&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the servo has not answered yet&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig abgelehnt: das Servo hat noch nicht geantwortet&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: an LCD card upgrade is running&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Rückgängig abgelehnt: ein Update der LCD-Karte läuft&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Backups cannot be written in %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Sicherungen können nicht in %1 geschrieben werden&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Open backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Benötigte Wiederholungen: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>What to check:</source>
        <translation>Bitte prüfen:</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Das Protokoll konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to.</source>
        <translation>Wählen Sie einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>How much drive the motor may get. Lower runs cooler and draws less current.</source>
        <translation>Wie viel Antrieb der Motor bekommen darf. Weniger läuft kühler und braucht weniger Strom.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more drive.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe erlaubt mehr Antrieb.</translation>
    </message>
    <message>
        <source>Extra drive when a move starts. More feels snappier; too much can overshoot.</source>
        <translation>Zusätzlicher Antrieb, wenn eine Bewegung beginnt. Mehr wirkt spritziger; zu viel kann überschwingen.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level gives a stronger boost.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe gibt einen stärkeren Boost.</translation>
    </message>
    <message>
        <source>How small a change of the signal is ignored around the held position. Smaller is more precise; too small can make the servo jitter.</source>
        <translation>Bis zu welcher Größe eine Änderung des Signals um die gehaltene Position übergangen wird. Kleiner ist genauer; zu klein kann das Servo zittern lassen.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level ignores larger changes.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe übergeht größere Änderungen.</translation>
    </message>
    <message>
        <source>How quickly the servo reacts to a change of the signal.</source>
        <translation>Wie schnell das Servo auf eine Änderung des Signals reagiert.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level reacts faster.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe reagiert schneller.</translation>
    </message>
    <message>
        <source>The most force the servo uses to reach and hold a position.</source>
        <translation>Die größte Kraft, die das Servo aufbringt, um eine Position zu erreichen und zu halten.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more force.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe erlaubt mehr Kraft.</translation>
    </message>
    <message>
        <source>How firmly the servo brakes as it arrives. More stops overshoot; too much makes the end of a move sluggish.</source>
        <translation>Wie fest das Servo beim Ankommen bremst. Mehr verhindert Überschwingen; zu viel macht das Ende einer Bewegung träge.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level brakes harder.</source>
        <translation>Stufen %1 bis %2: Eine höhere Stufe bremst stärker.</translation>
    </message>
    <message>
        <source>Moves the centre position a little, to trim a linkage.</source>
        <translation>Verschiebt die Mittelstellung ein wenig, um ein Gestänge abzugleichen.</translation>
    </message>
    <message>
        <source>Steps %1 to %2: 0 keeps the servo&apos;s own centre; each step moves it a little further to one side.</source>
        <translation>Schritte %1 bis %2: 0 behält die eigene Mitte des Servos; jeder Schritt verschiebt sie ein Stück weiter zu einer Seite.</translation>
    </message>
    <message>
        <source>On: after power-up the servo moves slowly to its first position instead of jumping.</source>
        <translation>Ein: Nach dem Einschalten fährt das Servo langsam in seine erste Position, statt zu springen.</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 oder %2.</translation>
    </message>
    <message>
        <source>Connect a servo to see its model&apos;s default.</source>
        <translation>Verbinden Sie ein Servo, um die Werkseinstellung seines Modells zu sehen.</translation>
    </message>
    <message>
        <source>No default for this model.</source>
        <translation>Für dieses Modell gibt es keine Werkseinstellung.</translation>
    </message>
    <message>
        <source>Default for this model: %1.</source>
        <translation>Werkseinstellung dieses Modells: %1.</translation>
    </message>
    <message>
        <source>Is the servo powered? The adapter alone does not power it.</source>
        <translation>Hat das Servo Strom? Der Adapter allein versorgt es nicht.</translation>
    </message>
    <message>
        <source>Is the servo&apos;s signal wire on the adapter&apos;s signal pin?</source>
        <translation>Liegt die Signalleitung des Servos am Signal-Pin des Adapters?</translation>
    </message>
    <message>
        <source>Is the port chosen the adapter&apos;s? Unplug the adapter and see which port leaves the list.</source>
        <translation>Ist der gewählte Anschluss der des Adapters? Ziehen Sie den Adapter ab und sehen Sie, welcher Anschluss aus der Liste verschwindet.</translation>
    </message>
    <message>
        <source>Is it a servo of a kind Quillomar supports?</source>
        <translation>Ist es ein Servo einer Art, die Quillomar unterstützt?</translation>
    </message>
    <message>
        <source>The port is gone, or none is chosen. Plug the adapter in and choose its port in the list.</source>
        <translation>Der Anschluss ist nicht mehr da, oder keiner ist gewählt. Stecken Sie den Adapter ein und wählen Sie seinen Anschluss in der Liste.</translation>
    </message>
    <message>
        <source>The port is in use by another program. Close it, then press Connect again.</source>
        <translation>Ein anderes Programm benutzt den Anschluss. Schließen Sie es und drücken Sie dann erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>The port is in use by %1. Close that program, then press Connect again.</source>
        <translation>Der Anschluss wird von %1 benutzt. Schließen Sie dieses Programm und drücken Sie dann erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>You may not open this port. Add yourself to the dialout group (sudo usermod -aG dialout $USER, then log in again) or install the udev rule.</source>
        <translation>Sie dürfen diesen Anschluss nicht öffnen. Treten Sie der Gruppe dialout bei (sudo usermod -aG dialout $USER, danach neu anmelden) oder installieren Sie die udev-Regel.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot; in the README.</source>
        <translation>Siehe „%1“ in der README.</translation>
    </message>
    <message>
        <source>Is the adapter plugged in, and is the port chosen its own?</source>
        <translation>Ist der Adapter eingesteckt, und ist der gewählte Anschluss seiner?</translation>
    </message>
</context>
</TS>
