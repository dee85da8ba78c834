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
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Reenvíos necesarios: %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
</TS>
