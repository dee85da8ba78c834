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
    <message>
        <source>%1 µs, %2 degrees</source>
        <translation>%1 µs, %2 degrés</translation>
    </message>
    <message>
        <source>The upgrade is over: the servo is disconnected.</source>
        <translation>La mise à jour est terminée&#xa0;: le servo est déconnecté.</translation>
    </message>
    <message>
        <source>Firmware file %1 loaded, %2 bytes.</source>
        <translation>Fichier du firmware %1 chargé, %2 octets.</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>changed, not written</source>
        <translation>modifié, non écrit</translation>
    </message>
    <message>
        <source>Values not written</source>
        <translation>Valeurs non écrites</translation>
    </message>
    <message>
        <source>Some values in the form are not written to the servo. Write them before closing?</source>
        <translation>Certaines valeurs du formulaire ne sont pas écrites dans le servo. Les écrire avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Write back the values the servo held before the last write (%1)</source>
        <translation>Réécrire les valeurs que le servo avait avant la dernière écriture (%1)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Undo: previous values written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Annulation&#xa0;: valeurs précédentes réécrites&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo failed: the previous values were not written back&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Échec de l’annulation&#xa0;: les valeurs précédentes n’ont pas été réécrites&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: no servo is connected&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Annulation refusée&#xa0;: aucun servo n’est connecté&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: another servo is connected since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Annulation refusée&#xa0;: un autre servo est connecté depuis l’écriture&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the port changed since the write&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Annulation refusée&#xa0;: le port a changé depuis l’écriture&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: the servo has not answered yet&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Annulation refusée&#xa0;: le servo n’a pas encore répondu&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Undo refused: an LCD card upgrade is running&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Annulation refusée&#xa0;: une mise à jour de la carte LCD est en cours&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos; color:#ff0000;&apos;&gt;Backups cannot be written in %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#ff0000;&apos;&gt;Impossible d’écrire les sauvegardes dans %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Open backup</source>
        <translation>Ouvrir une sauvegarde</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>&lt;span style=&apos; color:#0080ff;&apos;&gt;Resends needed: %1&lt;/span&gt;&lt;br/&gt;</source>
        <translation>&lt;span style=&apos; color:#0080ff;&apos;&gt;Renvois nécessaires : %1&lt;/span&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>What to check:</source>
        <translation>À vérifier&#xa0;:</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Enregistrer le journal…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Le journal n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to.</source>
        <translation>Choisissez un dossier où vous avez le droit d&apos;écrire.</translation>
    </message>
    <message>
        <source>How much drive the motor may get. Lower runs cooler and draws less current.</source>
        <translation>La puissance que le moteur peut recevoir. Moins chauffe moins et consomme moins de courant.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more drive.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé permet plus de puissance.</translation>
    </message>
    <message>
        <source>Extra drive when a move starts. More feels snappier; too much can overshoot.</source>
        <translation>Puissance supplémentaire au début d&apos;un mouvement. Plus paraît plus vif&#xa0;; trop peut faire dépasser la position.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level gives a stronger boost.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé donne un boost plus fort.</translation>
    </message>
    <message>
        <source>How small a change of the signal is ignored around the held position. Smaller is more precise; too small can make the servo jitter.</source>
        <translation>Jusqu&apos;à quelle taille un changement du signal est ignoré autour de la position tenue. Plus petit est plus précis&#xa0;; trop petit peut faire trembler le servo.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level ignores larger changes.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé ignore des changements plus grands.</translation>
    </message>
    <message>
        <source>How quickly the servo reacts to a change of the signal.</source>
        <translation>La rapidité avec laquelle le servo réagit à un changement du signal.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level reacts faster.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé réagit plus vite.</translation>
    </message>
    <message>
        <source>The most force the servo uses to reach and hold a position.</source>
        <translation>La force maximale que le servo utilise pour atteindre et tenir une position.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level allows more force.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé permet plus de force.</translation>
    </message>
    <message>
        <source>How firmly the servo brakes as it arrives. More stops overshoot; too much makes the end of a move sluggish.</source>
        <translation>La fermeté avec laquelle le servo freine à l&apos;arrivée. Plus évite le dépassement&#xa0;; trop rend la fin du mouvement molle.</translation>
    </message>
    <message>
        <source>Levels %1 to %2: a higher level brakes harder.</source>
        <translation>Niveaux %1 à %2&#xa0;: un niveau plus élevé freine plus fort.</translation>
    </message>
    <message>
        <source>Moves the centre position a little, to trim a linkage.</source>
        <translation>Déplace un peu la position du neutre, pour ajuster une tringlerie.</translation>
    </message>
    <message>
        <source>Steps %1 to %2: 0 keeps the servo&apos;s own centre; each step moves it a little further to one side.</source>
        <translation>Pas %1 à %2&#xa0;: 0 garde le neutre propre du servo&#xa0;; chaque pas le déplace un peu plus d&apos;un côté.</translation>
    </message>
    <message>
        <source>On: after power-up the servo moves slowly to its first position instead of jumping.</source>
        <translation>Activé&#xa0;: après la mise sous tension, le servo rejoint lentement sa première position au lieu de sauter.</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 ou %2.</translation>
    </message>
    <message>
        <source>Connect a servo to see its model&apos;s default.</source>
        <translation>Connectez un servo pour voir la valeur d&apos;usine de son modèle.</translation>
    </message>
    <message>
        <source>No default for this model.</source>
        <translation>Pas de valeur d&apos;usine pour ce modèle.</translation>
    </message>
    <message>
        <source>Default for this model: %1.</source>
        <translation>Valeur d&apos;usine de ce modèle&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Is the servo powered? The adapter alone does not power it.</source>
        <translation>Le servo est-il alimenté&#xa0;? L&apos;adaptateur seul ne l&apos;alimente pas.</translation>
    </message>
    <message>
        <source>Is the servo&apos;s signal wire on the adapter&apos;s signal pin?</source>
        <translation>Le fil de signal du servo est-il sur la broche de signal de l&apos;adaptateur&#xa0;?</translation>
    </message>
    <message>
        <source>Is the port chosen the adapter&apos;s? Unplug the adapter and see which port leaves the list.</source>
        <translation>Le port choisi est-il celui de l&apos;adaptateur&#xa0;? Débranchez l&apos;adaptateur et voyez quel port quitte la liste.</translation>
    </message>
    <message>
        <source>Is it a servo of a kind Quillomar supports?</source>
        <translation>Est-ce un servo d&apos;un type que Quillomar prend en charge&#xa0;?</translation>
    </message>
    <message>
        <source>The port is gone, or none is chosen. Plug the adapter in and choose its port in the list.</source>
        <translation>Le port a disparu, ou aucun n&apos;est choisi. Branchez l&apos;adaptateur et choisissez son port dans la liste.</translation>
    </message>
    <message>
        <source>The port is in use by another program. Close it, then press Connect again.</source>
        <translation>Un autre programme utilise le port. Fermez-le, puis appuyez de nouveau sur «&#xa0;Connecter&#xa0;».</translation>
    </message>
    <message>
        <source>The port is in use by %1. Close that program, then press Connect again.</source>
        <translation>Le port est utilisé par %1. Fermez ce programme, puis appuyez de nouveau sur «&#xa0;Connecter&#xa0;».</translation>
    </message>
    <message>
        <source>You may not open this port. Add yourself to the dialout group (sudo usermod -aG dialout $USER, then log in again) or install the udev rule.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir ce port. Ajoutez-vous au groupe dialout (sudo usermod -aG dialout $USER, puis reconnectez-vous) ou installez la règle udev.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot; in the README.</source>
        <translation>Voir «&#xa0;%1&#xa0;» dans le README.</translation>
    </message>
    <message>
        <source>Is the adapter plugged in, and is the port chosen its own?</source>
        <translation>L&apos;adaptateur est-il branché, et le port choisi est-il le sien&#xa0;?</translation>
    </message>
</context>
</TS>
