<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Connect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;¡Servo conectado!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Disconnect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;¡Servo desconectado!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Read servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Datos leídos del servo!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Write servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Datos grabados en el servo!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Default servo  success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Valores de fábrica restablecidos!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Different kinds of servo!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;¡Tipo de servo distinto!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to read.</source>
        <translation>Espere, por favor. La lectura tarda unos segundos.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to write.</source>
        <translation>Espere, por favor. La grabación tarda unos segundos.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to connect.</source>
        <translation>Espere, por favor. La conexión tarda unos segundos.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Save file success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Archivo guardado!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Save file fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;¡Error al guardar el archivo!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Open file success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Archivo abierto!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Open file fail!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;¡Error al abrir el archivo!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Connect LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Tarjeta LCD conectada!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Connect LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;¡Error al conectar la tarjeta LCD!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Begin update LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Actualización de la tarjeta LCD iniciada!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Upgrade LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;¡Tarjeta LCD actualizada!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Upgrade LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;¡Error al actualizar la tarjeta LCD!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Connect.&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</source>
        <translation>Conectando…&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please connect!</source>
        <translation>¡Conecte primero el servo!</translation>
    </message>
    <message>
        <source>Servo disconnect!</source>
        <translation>¡Se perdió la conexión con el servo!</translation>
    </message>
    <message>
        <source>The servo not support!</source>
        <translation>¡Este servo no es compatible!</translation>
    </message>
    <message>
        <source>Read data fail!</source>
        <translation>¡Error al leer los datos!</translation>
    </message>
    <message>
        <source>Write data fail!</source>
        <translation>¡Error al grabar los datos!</translation>
    </message>
    <message>
        <source>Default data fail!</source>
        <translation>¡Error al restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Connect servo fail!</source>
        <translation>¡Error al conectar el servo!</translation>
    </message>
    <message>
        <source>Disconnect servo fail!</source>
        <translation>¡Error al desconectar el servo!</translation>
    </message>
    <message>
        <source>Please choose right firmware</source>
        <translation>Elija el firmware correcto.</translation>
    </message>
    <message>
        <source>Please load firmware</source>
        <translation>Cargue primero el firmware.</translation>
    </message>
    <message>
        <source>Please check connection</source>
        <translation>Compruebe la conexión.</translation>
    </message>
    <message>
        <source>The firmware file is empty!</source>
        <translation>¡El archivo de firmware está vacío!</translation>
    </message>
    <message>
        <source>The firmware file is too large!</source>
        <translation>¡El archivo de firmware es demasiado grande!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>bat File(*.bat)</source>
        <translation>Archivo bat(*.bat)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>binary(*.bin)</source>
        <translation>Archivo binario(*.bin)</translation>
    </message>
    <message>
        <source>Broad Band</source>
        <translation>Banda ancha</translation>
    </message>
    <message>
        <source>Narrow Band</source>
        <translation>Banda estrecha</translation>
    </message>
    <message>
        <source>Load firmware</source>
        <translation>Cargar firmware</translation>
    </message>
    <message>
        <source> LCD Upgrade</source>
        <translation> Actualizar tarjeta LCD</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> Conectar</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Leer datos</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Grabar datos</translation>
    </message>
    <message>
        <source>Max Power</source>
        <translation>Potencia máx.</translation>
    </message>
    <message>
        <source>Turn Boost</source>
        <translation>Impulso giro</translation>
    </message>
    <message>
        <source>Dead Band</source>
        <translation>Banda muerta</translation>
    </message>
    <message>
        <source>Response Level</source>
        <translation>Nivel de respuesta</translation>
    </message>
    <message>
        <source>Max Torque</source>
        <translation>Par máx.</translation>
    </message>
    <message>
        <source>Turn Brake</source>
        <translation>Freno de giro</translation>
    </message>
    <message>
        <source>Center Adjustment</source>
        <translation>Ajuste de centro</translation>
    </message>
    <message>
        <source>Soft Start</source>
        <translation>Inicio suave</translation>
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
        <translation>NO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Servo Test</source>
        <translation>Prueba de servo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>  Update</source>
        <translation>  Actualización</translation>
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
        <translation>Actualización de la tarjeta LCD en curso</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.</source>
        <translation>Hay una actualización de la tarjeta LCD en curso. Si cierra ahora, la tarjeta quedará grabada a medias y habrá que actualizarla de nuevo por completo.</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>Seguir actualizando</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running</source>
        <translation>Hay una actualización de la tarjeta LCD en curso</translation>
    </message>
    <message>
        <source>Waiting for the servo&apos;s answer</source>
        <translation>Esperando la respuesta del servo</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Commanded angle</source>
        <translation>Ángulo de consigna</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Servo version</source>
        <translation>Versión del servo</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Archivo de firmware</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>%1 µs, %2 degrees</source>
        <translation>%1 µs, %2 grados</translation>
    </message>
    <message>
        <source>The upgrade is over: the servo is disconnected.</source>
        <translation>La actualización ha terminado: el servo está desconectado.</translation>
    </message>
    <message>
        <source>Firmware file %1 loaded, %2 bytes.</source>
        <translation>Archivo de firmware %1 cargado, %2 bytes.</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>changed, not written</source>
        <translation>modificado, sin grabar</translation>
    </message>
    <message>
        <source>Values not written</source>
        <translation>Valores sin grabar</translation>
    </message>
    <message>
        <source>Some values in the form are not written to the servo. Write them before closing?</source>
        <translation>Algunos valores del formulario no se han grabado en el servo. ¿Grabarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Grabar datos</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Write back the values the servo held before the last write (%1)</source>
        <translation>Volver a grabar los valores que tenía el servo antes de la última grabación (%1)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Undo: previous values written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Deshacer: valores anteriores grabados de nuevo&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo failed: the previous values were not written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer falló: los valores anteriores no se grabaron de nuevo&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: no servo is connected&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer rechazado: no hay ningún servo conectado&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: another servo is connected since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer rechazado: hay otro servo conectado desde la grabación&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the port changed since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer rechazado: el puerto cambió desde la grabación&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the servo has not answered yet&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer rechazado: el servo aún no ha respondido&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: an LCD card upgrade is running&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Deshacer rechazado: hay una actualización de la tarjeta LCD en curso&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Backups cannot be written in %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;No se pueden guardar copias de seguridad en %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Open backup</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Reenvíos necesarios: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>What to check:</source>
        <translation>Compruebe:</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Guardar registro…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>No se pudo guardar el registro.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to.</source>
        <translation>Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>How much drive the motor may get. Lower runs cooler and draws less current.</source>
        <translation>Cuánta potencia puede recibir el motor. Con menos se calienta menos y consume menos corriente.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more drive.</source>
        <translation>Niveles %1 a %2: un nivel más alto permite más potencia.</translation>
    </message>
    <message>
        <source>Extra drive when a move starts. More feels snappier; too much can overshoot.</source>
        <translation>Potencia extra al empezar un movimiento. Más se nota más ágil; demasiada puede hacer que se pase.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level gives a stronger boost.</source>
        <translation>Niveles %1 a %2: un nivel más alto da un impulso más fuerte.</translation>
    </message>
    <message>
        <source>How small a change of the signal is ignored around the held position. Smaller is more precise; too small can make the servo jitter.</source>
        <translation>Hasta qué tamaño se ignora un cambio de la señal alrededor de la posición mantenida. Menor es más preciso; demasiado pequeño puede hacer vibrar el servo.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level ignores larger changes.</source>
        <translation>Niveles %1 a %2: un nivel más alto ignora cambios mayores.</translation>
    </message>
    <message>
        <source>How quickly the servo reacts to a change of the signal.</source>
        <translation>Lo rápido que reacciona el servo a un cambio de la señal.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level reacts faster.</source>
        <translation>Niveles %1 a %2: un nivel más alto reacciona más rápido.</translation>
    </message>
    <message>
        <source>The most force the servo uses to reach and hold a position.</source>
        <translation>La fuerza máxima que usa el servo para alcanzar y mantener una posición.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more force.</source>
        <translation>Niveles %1 a %2: un nivel más alto permite más fuerza.</translation>
    </message>
    <message>
        <source>How firmly the servo brakes as it arrives. More stops overshoot; too much makes the end of a move sluggish.</source>
        <translation>Con qué firmeza frena el servo al llegar. Más evita que se pase; demasiado hace lento el final del movimiento.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level brakes harder.</source>
        <translation>Niveles %1 a %2: un nivel más alto frena más fuerte.</translation>
    </message>
    <message>
        <source>Moves the centre position a little, to trim a linkage.</source>
        <translation>Desplaza un poco la posición central, para ajustar el varillaje.</translation>
    </message>
    <message>
        <source>Steps %1 to %2: 0 keeps the servo&apos;s own centre; each step moves it a little further to one side.</source>
        <translation>Pasos %1 a %2: 0 mantiene el centro propio del servo; cada paso lo desplaza un poco más hacia un lado.</translation>
    </message>
    <message>
        <source>On: after power-up the servo moves slowly to its first position instead of jumping.</source>
        <translation>Activado: tras el encendido, el servo va despacio a su primera posición en lugar de saltar.</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 o %2.</translation>
    </message>
    <message>
        <source>Connect a servo to see its model&apos;s default.</source>
        <translation>Conecte un servo para ver el valor de fábrica de su modelo.</translation>
    </message>
    <message>
        <source>No default for this model.</source>
        <translation>Este modelo no tiene valores de fábrica.</translation>
    </message>
    <message>
        <source>Default for this model: %1.</source>
        <translation>Valor de fábrica de este modelo: %1.</translation>
    </message>
    <message>
        <source>Is the servo powered? The adapter alone does not power it.</source>
        <translation>¿Tiene alimentación el servo? El adaptador por sí solo no lo alimenta.</translation>
    </message>
    <message>
        <source>Is the servo&apos;s signal wire on the adapter&apos;s signal pin?</source>
        <translation>¿Está el cable de señal del servo en el pin de señal del adaptador?</translation>
    </message>
    <message>
        <source>Is the port chosen the adapter&apos;s? Unplug the adapter and see which port leaves the list.</source>
        <translation>¿Es del adaptador el puerto elegido? Desconecte el adaptador y vea qué puerto desaparece de la lista.</translation>
    </message>
    <message>
        <source>Is it a servo of a kind Quillomar supports?</source>
        <translation>¿Es un servo de un tipo que Quillomar admite?</translation>
    </message>
    <message>
        <source>The port is gone, or none is chosen. Plug the adapter in and choose its port in the list.</source>
        <translation>El puerto ya no está o no hay ninguno elegido. Conecte el adaptador y elija su puerto en la lista.</translation>
    </message>
    <message>
        <source>The port is in use by another program. Close it, then press Connect again.</source>
        <translation>Otro programa está usando el puerto. Ciérrelo y pulse de nuevo «Conectar».</translation>
    </message>
    <message>
        <source>The port is in use by %1. Close that program, then press Connect again.</source>
        <translation>El puerto está ocupado por %1. Cierre ese programa y pulse de nuevo «Conectar».</translation>
    </message>
    <message>
        <source>You may not open this port. Add yourself to the dialout group (sudo usermod -aG dialout $USER, then log in again) or install the udev rule.</source>
        <translation>No tiene permiso para abrir este puerto. Añádase al grupo dialout (sudo usermod -aG dialout $USER y vuelva a iniciar sesión) o instale la regla udev.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot; in the README.</source>
        <translation>Consulte «%1» en el README.</translation>
    </message>
    <message>
        <source>Is the adapter plugged in, and is the port chosen its own?</source>
        <translation>¿Está conectado el adaptador y es suyo el puerto elegido?</translation>
    </message>
</context>
</TS>
