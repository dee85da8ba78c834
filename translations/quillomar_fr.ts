<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Connect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;Servo connecté&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#0080ff&apos;&gt;Disconnect servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos;color:#0080ff&apos;&gt;Servo déconnecté&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Read servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Lecture du servo réussie&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Write servo success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Écriture dans le servo réussie&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Default servo  success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Servo réinitialisé&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Different kinds of servo!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Type de servo différent&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to read.</source>
        <translation>Veuillez patienter, la lecture prend quelques secondes.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to write.</source>
        <translation>Veuillez patienter, l&apos;écriture prend quelques secondes.</translation>
    </message>
    <message>
        <source>Please wait! It needs seconds to connect.</source>
        <translation>Veuillez patienter, la connexion prend quelques secondes.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Save file success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Fichier enregistré&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Save file fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Échec de l&apos;enregistrement&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Open file success!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Fichier ouvert&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Open file fail!&lt;/span&gt; &lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Échec de l&apos;ouverture&#xa0;!&lt;/span&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Connect LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Carte LCD connectée&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Connect LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Échec de la connexion à la carte LCD&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Begin update LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Mise à jour de la carte LCD lancée&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Upgrade LCD card success!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Mise à jour de la carte LCD réussie&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Upgrade LCD card fail!&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Échec de la mise à jour de la carte LCD&#xa0;!&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Connect.&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</source>
        <translation>Connexion…&lt;pre&gt;<byte value="xd"/>
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please connect!</source>
        <translation>Connectez d&apos;abord le servo&#xa0;!</translation>
    </message>
    <message>
        <source>Servo disconnect!</source>
        <translation>Connexion au servo perdue&#xa0;!</translation>
    </message>
    <message>
        <source>The servo not support!</source>
        <translation>Ce servo n&apos;est pas pris en charge&#xa0;!</translation>
    </message>
    <message>
        <source>Read data fail!</source>
        <translation>Échec de la lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Write data fail!</source>
        <translation>Échec de l&apos;écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Default data fail!</source>
        <translation>Échec de la réinitialisation&#xa0;!</translation>
    </message>
    <message>
        <source>Connect servo fail!</source>
        <translation>Échec de la connexion au servo&#xa0;!</translation>
    </message>
    <message>
        <source>Disconnect servo fail!</source>
        <translation>Échec de la déconnexion du servo&#xa0;!</translation>
    </message>
    <message>
        <source>Please choose right firmware</source>
        <translation>Choisissez le bon firmware.</translation>
    </message>
    <message>
        <source>Please load firmware</source>
        <translation>Chargez d&apos;abord un firmware.</translation>
    </message>
    <message>
        <source>Please check connection</source>
        <translation>Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>The firmware file is empty!</source>
        <translation>Le fichier firmware est vide&#xa0;!</translation>
    </message>
    <message>
        <source>The firmware file is too large!</source>
        <translation>Le fichier firmware est trop volumineux&#xa0;!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>bat File(*.bat)</source>
        <translation>Fichier bat(*.bat)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>binary(*.bin)</source>
        <translation>Fichier binaire(*.bin)</translation>
    </message>
    <message>
        <source>Broad Band</source>
        <translation>Bande large</translation>
    </message>
    <message>
        <source>Narrow Band</source>
        <translation>Bande étroite</translation>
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
        <translation>Charger firmware</translation>
    </message>
    <message>
        <source> LCD Upgrade</source>
        <translation> Mettre à jour la carte LCD</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> Connecter</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Max Power</source>
        <translation>Puissance max</translation>
    </message>
    <message>
        <source>Turn Boost</source>
        <translation>Boost rotation</translation>
    </message>
    <message>
        <source>Dead Band</source>
        <translation>Bande morte</translation>
    </message>
    <message>
        <source>Response Level</source>
        <translation>Réactivité</translation>
    </message>
    <message>
        <source>Max Torque</source>
        <translation>Couple max</translation>
    </message>
    <message>
        <source>Turn Brake</source>
        <translation>Frein rotation</translation>
    </message>
    <message>
        <source>Center Adjustment</source>
        <translation>Réglage du neutre</translation>
    </message>
    <message>
        <source>Soft Start</source>
        <translation>Soft start</translation>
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
        <translation>NON</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Servo Test</source>
        <translation>Test du servo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>  Update</source>
        <translation>  Mise à jour</translation>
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
        <translation>Mise à jour de la carte LCD en cours</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.</source>
        <translation>Une mise à jour de la carte LCD est en cours. Si vous fermez maintenant, la carte restera à moitié écrite et devra être entièrement remise à jour.</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>Poursuivre la mise à jour</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>An LCD card upgrade is running</source>
        <translation>Une mise à jour de la carte LCD est en cours</translation>
    </message>
    <message>
        <source>Waiting for the servo&apos;s answer</source>
        <translation>En attente de la réponse du servo</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Commanded angle</source>
        <translation>Angle de consigne</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Servo version</source>
        <translation>Version du servo</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Fichier du firmware</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Renvois nécessaires : %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
</TS>
