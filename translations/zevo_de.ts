<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionError</name>
    <message>
        <source>out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>AppTexts</name>
    <message>
        <source>ZEVO</source>
        <translation>ZEVO</translation>
    </message>
    <message>
        <source>ZEVO %1</source>
        <translation>ZEVO %1</translation>
    </message>
    <message>
        <source>Drawing the preview: %p % (Test or Esc stops it)</source>
        <translation>Vorschau wird gezeichnet: %p % (Testen oder Esc hält sie an)</translation>
    </message>
    <message>
        <source>Preview: %p %, then Download sends (Test or Esc stops both)</source>
        <translation>Vorschau: %p %, danach sendet Senden (Testen oder Esc hält beides an)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>&amp;Slot</source>
        <translation>&amp;Slot</translation>
    </message>
    <message>
        <source>PLO&amp;TTER-program</source>
        <translation>PLO&amp;TTER-Programm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>*.ZVO (ZEVO-Files)</source>
        <translation>*.ZVO (ZEVO-Dateien)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Möchten Sie speichern?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text ist zu groß für das Eingabefeld</translation>
    </message>
    <message>
        <source>Cannot save file %1: the character &quot;%2&quot; (U+%3) in line %4, column %5 cannot be stored in a ZEVO file. Nothing was written; replace the character and save again.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: Das Zeichen „%2“ (U+%3) in Zeile %4, Spalte %5 lässt sich in einer ZEVO-Datei nicht speichern. Es wurde nichts geschrieben; ersetzen Sie das Zeichen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Save the picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Replay slowly</source>
        <translation>Langsam wiederholen</translation>
    </message>
    <message>
        <source>1 step a second</source>
        <translation>1 Schritt pro Sekunde</translation>
    </message>
    <message>
        <source>5 steps a second</source>
        <translation>5 Schritte pro Sekunde</translation>
    </message>
    <message>
        <source>25 steps a second</source>
        <translation>25 Schritte pro Sekunde</translation>
    </message>
    <message>
        <source>100 steps a second</source>
        <translation>100 Schritte pro Sekunde</translation>
    </message>
    <message>
        <source>Stop the replay (Esc)</source>
        <translation>Wiederholung beenden (Esc)</translation>
    </message>
    <message>
        <source>The printer cannot print the picture.</source>
        <translation>Der Drucker kann das Bild nicht drucken.</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded</source>
        <translation>die Zeichnung lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Baustein</translation>
    </message>
    <message>
        <source>Programm-slot</source>
        <translation>Programm-slot</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Line numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Preview progress</source>
        <translation>Fortschritt der Vorschau</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Sent to slot %1 of the brick on port %2 (%3 s)</source>
        <translation>In Slot %1 des Bausteins an Port %2 gesendet (%3 s)</translation>
    </message>
    <message>
        <source>Pause the replay (Space)</source>
        <translation>Wiederholung anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>Resume the replay (Space)</source>
        <translation>Wiederholung fortsetzen (Leertaste)</translation>
    </message>
    <message>
        <source>ZEVO-Hilfe %1, free software under the GNU GPL, version 3 or later</source>
        <translation>ZEVO-Hilfe %1, freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>BrickMessages</name>
    <message>
        <source>Communicationproblem</source>
        <translation>Kommunikationsproblem</translation>
    </message>
    <message>
        <source>A transfer to the brick is still running: wait until it has ended, or cancel it on the Link page of the brick window.</source>
        <translation>Es läuft noch eine Übertragung zum Baustein: Warten Sie, bis sie beendet ist, oder brechen Sie sie auf der Seite „Verbindung“ des Bausteinfensters ab.</translation>
    </message>
    <message>
        <source>An error occured while transmitting task %1</source>
        <translation>Beim Übertragen von Task %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The brick on port %1 stopped answering</source>
        <translation>Der Baustein an Port %1 antwortet nicht mehr</translation>
    </message>
    <message>
        <source>The tower&apos;s device on port %1 went away: is the tower plugged in?</source>
        <translation>Das Gerät des Towers an Port %1 ist verschwunden: Ist der Tower eingesteckt?</translation>
    </message>
    <message>
        <source>%1 of %2 parts not taken: %3 (%4). Send again to complete it: what the brick took is not sent again.</source>
        <translation>%1 von %2 Teilen nicht übernommen: %3 (%4). Erneut senden, um es zu vervollständigen: Was der Baustein übernommen hat, wird nicht noch einmal gesendet.</translation>
    </message>
    <message>
        <source>An error occured while transmitting %1: %2</source>
        <translation>Beim Übertragen von %1 ist ein Fehler aufgetreten: %2</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>subroutine %1</source>
        <translation>Unterprogramm %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no echo: is the tower plugged in and facing the brick?</source>
        <translation>kein Echo: Ist der Tower eingesteckt und auf den Baustein gerichtet?</translation>
    </message>
    <message>
        <source>no reply: is the brick switched on and facing the tower?</source>
        <translation>keine Antwort: Ist der Baustein eingeschaltet und auf den Tower gerichtet?</translation>
    </message>
    <message>
        <source>the replies came broken: bring the tower closer to the brick</source>
        <translation>die Antworten kamen fehlerhaft an: den Tower näher an den Baustein bringen</translation>
    </message>
    <message>
        <source>the brick refused it (status %1)</source>
        <translation>der Baustein hat abgelehnt (Status %1)</translation>
    </message>
    <message>
        <source>The brick on port %1 answers but has no firmware: load its firmware with the tools that came with the brick, then try again.</source>
        <translation>Der Baustein an Port %1 antwortet, hat aber keine Firmware: Laden Sie seine Firmware mit den Werkzeugen, die dem Baustein beilagen, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>BrickResources</name>
    <message>
        <source>raw</source>
        <translation>roh</translation>
    </message>
    <message>
        <source>touch</source>
        <translation>Berührung</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>BrickStateTexts</name>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motoren</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Program slots</source>
        <translation>Programm-Slots</translation>
    </message>
    <message>
        <source>Pen and carriage</source>
        <translation>Stift und Schlitten</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>pen down</source>
        <translation>Stift unten</translation>
    </message>
    <message>
        <source>pen up</source>
        <translation>Stift oben</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>variable %1</source>
        <translation>Variable %1</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>motor %1</source>
        <translation>Motor %1</translation>
    </message>
    <message>
        <source>sound %1</source>
        <translation>Ton %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>gezeichnet</translation>
    </message>
    <message>
        <source>running, in subroutine %1 (%2)</source>
        <translation>läuft, in Unterprogramm %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>%1, %2, power %3</source>
        <translation>%1, %2, Leistung %3</translation>
    </message>
    <message>
        <source>at %1 s</source>
        <translation>bei %1 s</translation>
    </message>
    <message>
        <source>tasks %1</source>
        <translation>Tasks %1</translation>
    </message>
    <message>
        <source>subroutines %1</source>
        <translation>Unterprogramme %1</translation>
    </message>
    <message>
        <source>tasks %1; subroutines %2</source>
        <translation>Tasks %1; Unterprogramme %2</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>by task %1</source>
        <translation>durch Task %1</translation>
    </message>
    <message>
        <source>from home</source>
        <translation>ab Grundstellung</translation>
    </message>
    <message>
        <source>pen-down length</source>
        <translation>Länge mit Stift unten</translation>
    </message>
    <message>
        <source>north-south travel counter</source>
        <translation>Wegzähler Nord-Süd</translation>
    </message>
    <message>
        <source>home switches</source>
        <translation>Endschalter der Grundstellung</translation>
    </message>
    <message>
        <source>east-west travel counter</source>
        <translation>Wegzähler Ost-West</translation>
    </message>
    <message>
        <source>click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>beep: homing done</source>
        <translation>Piepton: Grundstellung erreicht</translation>
    </message>
    <message>
        <source>sweep down</source>
        <translation>Tonfolge abwärts</translation>
    </message>
    <message>
        <source>sweep: block sent</source>
        <translation>Tonfolge: Block übertragen</translation>
    </message>
    <message>
        <source>error: safety stop</source>
        <translation>Fehler: Sicherheitsstopp</translation>
    </message>
    <message>
        <source>fast sweep</source>
        <translation>schnelle Tonfolge</translation>
    </message>
    <message>
        <source>north-south axis</source>
        <translation>Nord-Süd-Achse</translation>
    </message>
    <message>
        <source>pen lift</source>
        <translation>Stifthub</translation>
    </message>
    <message>
        <source>east-west axis</source>
        <translation>Ost-West-Achse</translation>
    </message>
</context>
<context>
    <name>BrickTexts</name>
    <message>
        <source>ZEVO - virtual brick</source>
        <translation>ZEVO - virtueller Baustein</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>x10</source>
        <translation>x10</translation>
    </message>
    <message>
        <source>x100</source>
        <translation>x100</translation>
    </message>
    <message>
        <source>as fast as possible</source>
        <translation>so schnell wie möglich</translation>
    </message>
    <message>
        <source>Simulated time: %1 s</source>
        <translation>Simulierte Zeit: %1 s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>Export the paper</source>
        <translation>Papier exportieren</translation>
    </message>
    <message>
        <source>navy: drawn by the plotter   light grey: pen-up travel   pale blue: the preview&apos;s path of the last Test   orange: carriage (pen dot filled when down)</source>
        <translation>marineblau: vom Plotter gezeichnet   hellgrau: Fahrt mit Stift oben   blassblau: Weg der Vorschau des letzten Tests   orange: Schlitten (Stiftpunkt gefüllt, wenn unten)</translation>
    </message>
    <message>
        <source>The preview&apos;s path leaves the travel area at %2 mm east, %3 mm north: the brick would halt there (sensor %1&apos;s guard).</source>
        <translation>Der Weg der Vorschau verlässt den Fahrbereich bei %2 mm Ost, %3 mm Nord: Dort würde der Baustein anhalten (Wächter von Sensor %1).</translation>
    </message>
    <message>
        <source>The preview&apos;s path stays within the travel area.</source>
        <translation>Der Weg der Vorschau bleibt im Fahrbereich.</translation>
    </message>
    <message>
        <source>The preview&apos;s first %1 distinct strokes stay within the travel area; the rest was not checked.</source>
        <translation>Die ersten %1 verschiedenen Striche der Vorschau bleiben im Fahrbereich; der Rest wurde nicht geprüft.</translation>
    </message>
    <message>
        <source>No preview yet: press &quot;Test&quot; in the main window.</source>
        <translation>Noch keine Vorschau: Drücken Sie „Testen“ im Hauptfenster.</translation>
    </message>
    <message>
        <source>Virtual brick: idle. Click to watch it.</source>
        <translation>Virtueller Baustein: bereit. Zum Zuschauen klicken.</translation>
    </message>
    <message>
        <source>Virtual brick: running. Click to watch it.</source>
        <translation>Virtueller Baustein: läuft. Zum Zuschauen klicken.</translation>
    </message>
    <message>
        <source>Virtual brick: halted. Click to see why.</source>
        <translation>Virtueller Baustein: gestoppt. Klicken, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Show the &amp;preview&apos;s path</source>
        <translation>Weg der &amp;Vorschau zeigen</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Drawing progress</source>
        <translation>Fortschritt der Zeichnung</translation>
    </message>
    <message>
        <source>Brick state</source>
        <translation>Zustand des Bausteins</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>ControlRefusalTexts</name>
    <message>
        <source>Task %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Subroutine %1</source>
        <translation>Unterprogramm %1</translation>
    </message>
    <message>
        <source>%1 cannot be sent to the brick: %2</source>
        <translation>%1 kann nicht zum Baustein gesendet werden: %2</translation>
    </message>
    <message>
        <source>operation %1 (%2) has %3</source>
        <translation>Operation %1 (%2) verwendet %3</translation>
    </message>
    <message>
        <source>operation %1 (%2) nests loops deeper than the brick&apos;s loop counter and the free scratch variables allow</source>
        <translation>Operation %1 (%2) verschachtelt Schleifen tiefer, als der Schleifenzähler des Bausteins und die freien Hilfsvariablen erlauben</translation>
    </message>
    <message>
        <source>operation %1 (%2) needs a scratch variable for an operand, and none is free</source>
        <translation>Operation %1 (%2) braucht eine Hilfsvariable für einen Operanden, aber keine ist frei</translation>
    </message>
    <message>
        <source>operation %1 (%2) calls a subroutine from a subroutine, which the brick cannot do</source>
        <translation>Operation %1 (%2) ruft ein Unterprogramm aus einem Unterprogramm auf, was der Baustein nicht kann</translation>
    </message>
    <message>
        <source>operation %1 (%2) closes no open If, While or Loop of its kind</source>
        <translation>Operation %1 (%2) schließt kein offenes If, While oder Loop ihrer Art</translation>
    </message>
    <message>
        <source>operation %1 (%2) cannot be part of a task or subroutine</source>
        <translation>Operation %1 (%2) kann nicht Teil eines Tasks oder Unterprogramms sein</translation>
    </message>
    <message>
        <source>an If, While or Loop is not closed</source>
        <translation>Ein If, While oder Loop ist nicht geschlossen</translation>
    </message>
    <message>
        <source>its byte code takes %1 bytes, more than the brick&apos;s %2 bytes of program memory</source>
        <translation>Sein Bytecode belegt %1 Bytes, mehr als die %2 Bytes Programmspeicher des Bausteins</translation>
    </message>
    <message>
        <source>%1 %2, which the brick cannot encode (%3 to %4)</source>
        <translation>%1 %2, doch der Baustein kann nur %3 bis %4 kodieren</translation>
    </message>
    <message>
        <source>motor list &quot;%1&quot;, which the brick cannot encode (digits 0 to 2, at least one)</source>
        <translation>Motorliste „%1“, die der Baustein nicht kodieren kann (Ziffern 0 bis 2, mindestens eine)</translation>
    </message>
    <message>
        <source>source kind %1, which the brick has no encoding for</source>
        <translation>Quellart %1, für die der Baustein keine Kodierung hat</translation>
    </message>
    <message>
        <source>source kind %1, which this place takes only inside a task or subroutine (through a scratch variable)</source>
        <translation>Quellart %1, die diese Stelle nur innerhalb eines Tasks oder Unterprogramms annimmt (über eine Hilfsvariable)</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>subroutine</source>
        <translation>Unterprogramm</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>sensor type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>comparison code</source>
        <translation>Vergleichscode</translation>
    </message>
    <message>
        <source>program slot</source>
        <translation>Programm-Slot</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 verwendet %2</translation>
    </message>
    <message>
        <source>%1 was called with arguments that do not match its parameters</source>
        <translation>%1 wurde mit Argumenten aufgerufen, die nicht zu seinen Parametern passen</translation>
    </message>
    <message>
        <source>%1 can only be part of a task or subroutine</source>
        <translation>%1 kann nur Teil eines Tasks oder Unterprogramms sein</translation>
    </message>
    <message>
        <source>%1 was called with no task or subroutine open</source>
        <translation>%1 wurde aufgerufen, ohne dass ein Task oder Unterprogramm offen ist</translation>
    </message>
    <message>
        <source>%1 was called while %2 is still open; that definition was dropped and nothing of it was sent</source>
        <translation>%1 wurde aufgerufen, während %2 noch offen ist; diese Definition wurde verworfen, und nichts davon wurde gesendet</translation>
    </message>
    <message>
        <source>The brick control has no operation with DispID %1</source>
        <translation>Die Bausteinsteuerung hat keine Operation mit der DispID %1</translation>
    </message>
</context>
<context>
    <name>DeviceTexts</name>
    <message>
        <source>no device %1: is the tower plugged in, and is this its name?</source>
        <translation>kein Gerät %1: Ist der Tower eingesteckt, und ist das sein Name?</translation>
    </message>
    <message>
        <source>permission refused on %1 (%2, group %3): join the group with &apos;sudo usermod -aG %3 $USER&apos; and log in again</source>
        <translation>Zugriff auf %1 verweigert (%2, Gruppe %3): Treten Sie der Gruppe mit &apos;sudo usermod -aG %3 $USER&apos; bei und melden Sie sich neu an</translation>
    </message>
    <message>
        <source>permission refused on %1 (%2, group %3): only the root group may use it, which no user should join; a udev rule must give a group read and write access to it</source>
        <translation>Zugriff auf %1 verweigert (%2, Gruppe %3): Nur die Gruppe root darf es benutzen, der kein Benutzer beitreten sollte; eine udev-Regel muss einer Gruppe Lese- und Schreibrechte darauf geben</translation>
    </message>
    <message>
        <source>permission refused on %1 (%2, group %3): only its owner may use it; a udev rule must give a group read and write access to it</source>
        <translation>Zugriff auf %1 verweigert (%2, Gruppe %3): Nur sein Besitzer darf es benutzen; eine udev-Regel muss einer Gruppe Lese- und Schreibrechte darauf geben</translation>
    </message>
    <message>
        <source>%1 is not a device: a tower is a serial port such as /dev/ttyUSB0, or a device under /dev/usb/</source>
        <translation>%1 ist kein Gerät: Ein Tower ist ein serieller Port wie /dev/ttyUSB0 oder ein Gerät unter /dev/usb/</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again</source>
        <translation>%1 wird von einem anderen Programm benutzt: Schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 refuses the tower&apos;s line settings (2400 baud, 8 data bits, odd parity, 1 stop bit): is it a serial port?</source>
        <translation>%1 lehnt die Leitungseinstellungen des Towers ab (2400 Baud, 8 Datenbits, ungerade Parität, 1 Stoppbit): Ist es ein serieller Port?</translation>
    </message>
    <message>
        <source>the device sends without pause: is this the tower?</source>
        <translation>das Gerät sendet ohne Pause: Ist das der Tower?</translation>
    </message>
    <message>
        <source>the device %1 went away: is the tower plugged in?</source>
        <translation>das Gerät %1 ist verschwunden: Ist der Tower eingesteckt?</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>%1 kann nicht benutzt werden: %2</translation>
    </message>
</context>
<context>
    <name>ErrorCodes</name>
    <message>
        <source>No Code</source>
        <translation>Kein Code</translation>
    </message>
    <message>
        <source>Code error</source>
        <translation>Codefehler</translation>
    </message>
    <message>
        <source>Check [ ] brakets</source>
        <translation>Klammern [ ] prüfen</translation>
    </message>
    <message>
        <source>Programm must end with a sole *</source>
        <translation>Das Programm muss mit einem einzelnen * enden</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Wrong number</source>
        <translation>Falsche Zahl</translation>
    </message>
    <message>
        <source>Too many lines!</source>
        <translation>Zu viele Zeilen!</translation>
    </message>
    <message>
        <source>Problem with brakets!</source>
        <translation>Problem mit den Klammern!</translation>
    </message>
    <message>
        <source>Too many commands!</source>
        <translation>Zu viele Befehle!</translation>
    </message>
    <message>
        <source>Number out of range!</source>
        <translation>Zahl außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Unknown parameter</source>
        <translation>Unbekannter Parameter</translation>
    </message>
    <message>
        <source>Missing parameter</source>
        <translation>Parameter fehlt</translation>
    </message>
    <message>
        <source>Number of REPEATs must be positive!</source>
        <translation>Die Anzahl der REPEATs muss positiv sein!</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Fehler : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>LinkLogTexts</name>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>no echo</source>
        <translation>kein Echo</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>bytes that make no message of this exchange</source>
        <translation>Bytes, die keine Nachricht dieses Austauschs ergeben</translation>
    </message>
    <message>
        <source>the tower did not echo the message</source>
        <translation>der Tower hat die Nachricht nicht als Echo zurückgegeben</translation>
    </message>
    <message>
        <source>the brick gave no proper reply</source>
        <translation>der Baustein gab keine gültige Antwort</translation>
    </message>
    <message>
        <source>alive?</source>
        <translation>Lebenszeichen?</translation>
    </message>
    <message>
        <source>read source %1 value %2</source>
        <translation>Quelle %1 Wert %2 lesen</translation>
    </message>
    <message>
        <source>versions?</source>
        <translation>Versionen?</translation>
    </message>
    <message>
        <source>memory map?</source>
        <translation>Speicherbelegung?</translation>
    </message>
    <message>
        <source>start downloading task %1, %2</source>
        <translation>Übertragung von Task %1 beginnen, %2</translation>
    </message>
    <message>
        <source>start downloading subroutine %1, %2</source>
        <translation>Übertragung von Unterprogramm %1 beginnen, %2</translation>
    </message>
    <message>
        <source>battery?</source>
        <translation>Batterie?</translation>
    </message>
    <message>
        <source>delete all tasks</source>
        <translation>alle Tasks löschen</translation>
    </message>
    <message>
        <source>download block %1, %2</source>
        <translation>Block %1 senden, %2</translation>
    </message>
    <message>
        <source>download last block, %1</source>
        <translation>letzten Block senden, %1</translation>
    </message>
    <message>
        <source>delete all subroutines</source>
        <translation>alle Unterprogramme löschen</translation>
    </message>
    <message>
        <source>select program slot %1</source>
        <translation>Programm-Slot %1 wählen</translation>
    </message>
    <message>
        <source>stop all tasks</source>
        <translation>alle Tasks anhalten</translation>
    </message>
    <message>
        <source>empty message</source>
        <translation>leere Nachricht</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>unbekannte Nachricht</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>alive</source>
        <translation>Lebenszeichen</translation>
    </message>
    <message>
        <source>battery %1 mV</source>
        <translation>Batterie %1 mV</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>ROM %1.%2, firmware %3.%4</source>
        <translation>ROM %1.%2, Firmware %3.%4</translation>
    </message>
    <message>
        <source>memory map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>leere Antwort</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>bad task or subroutine number</source>
        <translation>ungültige Task- oder Unterprogrammnummer</translation>
    </message>
    <message>
        <source>block checksum wrong</source>
        <translation>Prüfsumme des Blocks falsch</translation>
    </message>
    <message>
        <source>block out of order</source>
        <translation>Block in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>no download started</source>
        <translation>keine Übertragung begonnen</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>reply without status</source>
        <translation>Antwort ohne Status</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>sending block %1 of %2</source>
        <translation>sende Block %1 von %2</translation>
    </message>
    <message>
        <source>retrying block %1 of %2</source>
        <translation>wiederhole Block %1 von %2</translation>
    </message>
    <message>
        <source>Brick on port %1 (%2): %3. Click to see the link.</source>
        <translation>Baustein an Port %1 (%2): %3. Klicken, um die Verbindung zu sehen.</translation>
    </message>
    <message>
        <source>brick found on port %1 (%2)</source>
        <translation>Baustein an Port %1 gefunden (%2)</translation>
    </message>
    <message>
        <source>no brick found yet</source>
        <translation>noch kein Baustein gefunden</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>A transfer to the brick is running (%1). Cancel it and close ZEVO? The brick keeps only what it has taken so far.</source>
        <translation>Eine Übertragung zum Baustein läuft (%1). Abbrechen und ZEVO schließen? Der Baustein behält nur, was er bis jetzt angenommen hat.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>virtual brick</source>
        <translation>virtueller Baustein</translation>
    </message>
    <message>
        <source>other device…</source>
        <translation>anderes Gerät…</translation>
    </message>
    <message>
        <source>Other device</source>
        <translation>Anderes Gerät</translation>
    </message>
    <message>
        <source>The tower&apos;s device:</source>
        <translation>Gerät des Towers:</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>retries: %1</source>
        <translation>Wiederholungen: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save the link log</source>
        <translation>Verbindungsprotokoll speichern</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Brick</source>
        <translation>&amp;Baustein</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>Verbin&amp;dung</translation>
    </message>
    <message>
        <source>Port &amp;%1:</source>
        <translation>Port &amp;%1:</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Link log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Look for devices &amp;again</source>
        <translation>&amp;Erneut nach Geräten suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel transfer</source>
        <translation>Übertragung &amp;abbrechen</translation>
    </message>
    <message>
        <source>Save lo&amp;g...</source>
        <translation>Protoko&amp;ll speichern...</translation>
    </message>
    <message>
        <source>cancelled: %1 of %2 parts arrived</source>
        <translation>abgebrochen: %1 von %2 Teilen angekommen</translation>
    </message>
    <message>
        <source>Brick: ROM %1, firmware %2</source>
        <translation>Baustein: ROM %1, Firmware %2</translation>
    </message>
    <message>
        <source>Brick: ROM %1, no firmware: load it with the tools that came with the brick</source>
        <translation>Baustein: ROM %1, keine Firmware: Laden Sie sie mit den Werkzeugen, die dem Baustein beilagen</translation>
    </message>
    <message>
        <source>%1 of %2 parts not taken</source>
        <translation>%1 von %2 Teilen nicht übernommen</translation>
    </message>
    <message>
        <source>looking for the brick on port %1</source>
        <translation>Baustein wird an Port %1 gesucht</translation>
    </message>
    <message>
        <source>search for the brick called off</source>
        <translation>Suche nach dem Baustein abgebrochen</translation>
    </message>
</context>
<context>
    <name>PlotterTexts</name>
    <message>
        <source>Line %1: the plotter will not move at all for FORWARD %2: its program squares the distance in 16 bits, which hold no more than 181 squared.</source>
        <translation>Zeile %1: Der Plotter bewegt sich bei FORWARD %2 gar nicht: Sein Programm quadriert die Strecke in 16 Bit, die nicht mehr als 181 zum Quadrat fassen.</translation>
    </message>
    <message>
        <source>Line %1: the plotter will move about %3 mm for FORWARD %2: its program squares the distance in 16 bits, which hold no more than 181 squared.</source>
        <translation>Zeile %1: Der Plotter fährt bei FORWARD %2 etwa %3 mm: Sein Programm quadriert die Strecke in 16 Bit, die nicht mehr als 181 zum Quadrat fassen.</translation>
    </message>
    <message>
        <source>Line %1: FORWARD %2 draws backwards in the preview, but the plotter moves forwards.</source>
        <translation>Zeile %1: FORWARD %2 zeichnet in der Vorschau rückwärts, der Plotter fährt aber vorwärts.</translation>
    </message>
    <message>
        <source>Line %1: REPEAT 0 repeats 500 times in the preview, but without end on the brick.</source>
        <translation>Zeile %1: REPEAT 0 wiederholt in der Vorschau 500-mal, auf dem Baustein aber ohne Ende.</translation>
    </message>
    <message>
        <source>Download refused: program slot %1 of the brick does not hold the plotter program, which the drawing calls. Install &gt; PLOTTER-program sends it; then press &quot;Download&quot; again.</source>
        <translation>Senden abgelehnt: Programm-Slot %1 des Bausteins enthält das Plotterprogramm nicht, das die Zeichnung aufruft. Installieren &gt; PLOTTER-Programm sendet es; drücken Sie danach erneut „Senden“.</translation>
    </message>
    <message>
        <source>Download refused: program slot %1 of the brick does not hold the whole plotter program, which the drawing calls: %2. Install &gt; PLOTTER-program sends what is missing; then press &quot;Download&quot; again.</source>
        <translation>Senden abgelehnt: Programm-Slot %1 des Bausteins enthält nicht das ganze Plotterprogramm, das die Zeichnung aufruft: %2. Installieren &gt; PLOTTER-Programm sendet, was fehlt; drücken Sie danach erneut „Senden“.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is another program&apos;s, or one from an older version of ZEVO</source>
        <translation>%1 gehört zu einem anderen Programm oder stammt von einer älteren Version von ZEVO</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>task %1 (%2)</source>
        <translation>Task %1 (%2)</translation>
    </message>
    <message>
        <source>subroutine %1 (%2)</source>
        <translation>Unterprogramm %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResidentLayout</name>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>start-up</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>homing motor 2</source>
        <translation>Grundstellung Motor 2</translation>
    </message>
    <message>
        <source>homing motor 0</source>
        <translation>Grundstellung Motor 0</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>travel limits</source>
        <translation>Fahrgrenzen</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>pulses motor 2</source>
        <translation>Impulse Motor 2</translation>
    </message>
    <message>
        <source>pulses motor 0</source>
        <translation>Impulse Motor 0</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>argument of the called subroutine</source>
        <translation>Argument des aufgerufenen Unterprogramms</translation>
    </message>
    <message>
        <source>heading in degrees</source>
        <translation>Richtung in Grad</translation>
    </message>
    <message>
        <source>counts per unit (14)</source>
        <translation>Zählschritte pro Einheit (14)</translation>
    </message>
    <message>
        <source>flag: motor 2&apos;s home switch closed</source>
        <translation>Merker: Endschalter von Motor 2 geschlossen</translation>
    </message>
    <message>
        <source>flag: motor 0&apos;s home switch closed</source>
        <translation>Merker: Endschalter von Motor 0 geschlossen</translation>
    </message>
    <message>
        <source>both home switches closed</source>
        <translation>beide Endschalter geschlossen</translation>
    </message>
    <message>
        <source>product of variables 5 and 6</source>
        <translation>Produkt der Variablen 5 und 6</translation>
    </message>
    <message>
        <source>units travelled on sensor 2 in this move</source>
        <translation>an Sensor 2 gefahrene Einheiten in dieser Bewegung</translation>
    </message>
    <message>
        <source>units travelled on sensor 0 in this move</source>
        <translation>an Sensor 0 gefahrene Einheiten in dieser Bewegung</translation>
    </message>
    <message>
        <source>requested distance squared</source>
        <translation>verlangte Strecke zum Quadrat</translation>
    </message>
    <message>
        <source>angle off the nearer motor axis</source>
        <translation>Winkel zur näheren Motorachse</translation>
    </message>
    <message>
        <source>distance travelled squared</source>
        <translation>gefahrene Strecke zum Quadrat</translation>
    </message>
    <message>
        <source>distance task: intermediate</source>
        <translation>Strecken-Task: Zwischenwert</translation>
    </message>
    <message>
        <source>sensor 2 at the start of the move</source>
        <translation>Sensor 2 zu Beginn der Bewegung</translation>
    </message>
    <message>
        <source>sensor 0 at the start of the move</source>
        <translation>Sensor 0 zu Beginn der Bewegung</translation>
    </message>
    <message>
        <source>faster motor: 1 = motor 0, 2 = motor 2</source>
        <translation>schnellerer Motor: 1 = Motor 0, 2 = Motor 2</translation>
    </message>
    <message>
        <source>on count of motor 2, off count of motor 0</source>
        <translation>Einschaltzähler von Motor 2, Ausschaltzähler von Motor 0</translation>
    </message>
    <message>
        <source>on count of motor 0, off count of motor 2</source>
        <translation>Einschaltzähler von Motor 0, Ausschaltzähler von Motor 2</translation>
    </message>
    <message>
        <source>exchanging variables 22 and 23</source>
        <translation>Tausch der Variablen 22 und 23</translation>
    </message>
</context>
<context>
    <name>WorkbenchTexts</name>
    <message>
        <source>Download stopped: the preview was stopped before it had ended, so nothing was sent to the brick. Press &quot;Download&quot; again and let the preview end to send the program.</source>
        <translation>Senden angehalten: Die Vorschau wurde vor ihrem Ende angehalten, daher wurde nichts zum Baustein gesendet. Drücken Sie erneut „Senden“ und lassen Sie die Vorschau zu Ende laufen, um das Programm zu senden.</translation>
    </message>
    <message>
        <source>The plotter will end this drawing %1 mm from where the preview ends it</source>
        <translation>Der Plotter beendet diese Zeichnung %1 mm von der Stelle entfernt, an der die Vorschau sie beendet</translation>
    </message>
    <message>
        <source>The plotter will come up to %1 mm away from the preview&apos;s path and end this drawing %2 mm from where the preview ends it</source>
        <translation>Der Plotter entfernt sich bis zu %1 mm vom Weg der Vorschau und beendet diese Zeichnung %2 mm von der Stelle entfernt, an der die Vorschau sie beendet</translation>
    </message>
    <message>
        <source>The plotter will come up to %1 mm away from the preview&apos;s path, yet end this drawing within 1 mm of where the preview ends it</source>
        <translation>Der Plotter entfernt sich bis zu %1 mm vom Weg der Vorschau, beendet diese Zeichnung aber weniger als 1 mm von der Stelle entfernt, an der die Vorschau sie beendet</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; its slanted lines lean up to %2 degrees towards the diagonal.</source>
        <translation>%1; ihre schrägen Linien neigen sich um bis zu %2 Grad zur Diagonale.</translation>
    </message>
    <message>
        <source>%1; its slanted lines lean up to %2 degrees towards the axes.</source>
        <translation>%1; ihre schrägen Linien neigen sich um bis zu %2 Grad zu den Achsen.</translation>
    </message>
</context>
</TS>
