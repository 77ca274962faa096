<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>BinomialDialog</name>
    <message>
        <source>Untere Grenze</source>
        <translation>Lower bound k₁</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Upper bound k₂</translation>
    </message>
    <message>
        <source>Anzahl: n = %1</source>
        <translation>Number of trials: n = %1</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <comment>the only bound</comment>
        <translation>Bound k</translation>
    </message>
</context>
<context>
    <name>BinomialDraw</name>
    <message>
        <source>k–Skala</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>Binomialverteilung n = %1, p = %2; %3, %4</source>
        <translation>Binomial distribution n = %1, p = %2; %3, %4</translation>
    </message>
    <message>
        <source>; mit Normalverteilungskurve</source>
        <translation>; with normal distribution curve</translation>
    </message>
    <message>
        <source>; markiert: %1</source>
        <translation>; marked: %1</translation>
    </message>
    <message>
        <source>P(H=k)</source>
        <translation>P(X=k)</translation>
    </message>
</context>
<context>
    <name>BinomialFigure</name>
    <message>
        <source>Binomialverteilung n = %1, p = %2</source>
        <translation>Binomial distribution n = %1, p = %2</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Binomialverteilung</source>
        <translation>Binomial distribution</translation>
    </message>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>P(H = k)</source>
        <translation>P(X = k)</translation>
    </message>
    <message>
        <source>Verteilungsfunktion der Binomialverteilung n = %1, p = %2</source>
        <translation>Distribution function of the binomial distribution n = %1, p = %2</translation>
    </message>
    <message>
        <source>P(H ≤ k)</source>
        <translation>P(X ≤ k)</translation>
    </message>
    <message>
        <source>P(H ≥ k)</source>
        <translation>P(X ≥ k)</translation>
    </message>
    <message>
        <source>Vergleich der Binomialverteilungen %1</source>
        <translation>Comparison of the binomial distributions %1</translation>
    </message>
    <message>
        <source>Vergleich der Binomialverteilungen</source>
        <translation>Comparison of the binomial distributions</translation>
    </message>
</context>
<context>
    <name>BinomialWindow</name>
    <message>
        <source> Anzahl </source>
        <translation> Number of trials </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit für Treffer </source>
        <translation> Probability of success </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeiten  </source>
        <translation> Probabilities  </translation>
    </message>
    <message>
        <source>&amp;Verteilungskurve zeichnen</source>
        <translation>Draw distribution &amp;curve</translation>
    </message>
    <message>
        <source>Ein Zufallsexperiment wird n–mal unabhängig voneinander ausgeführt, wobei jeweils zwei Ausfälle möglich sind, Treffer oder Nichttreffer. Für einen Treffer beträgt die Wahrscheinlichkeit p.</source>
        <translation>A random experiment is carried out n times independently, each time with two possible outcomes, success or failure. The probability of success is p.</translation>
    </message>
    <message>
        <source>Verteilungskurve zeichnen</source>
        <translation>Draw distribution curve</translation>
    </message>
    <message>
        <source>Verteilungskurve löschen</source>
        <translation>Remove distribution curve</translation>
    </message>
    <message>
        <source>Binomialverteilung</source>
        <translation>Binomial distribution</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeiten</source>
        <translation>Probabilities</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>die Zahl</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>der Name des Moduls</source>
        <translation>the name of a module</translation>
    </message>
    <message>
        <source>ihr Wert</source>
        <translation>its value</translation>
    </message>
    <message>
        <source>der Faktor</source>
        <translation>a factor</translation>
    </message>
    <message>
        <source>der Dateiname</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>die Wahrscheinlichkeit</source>
        <translation>a probability</translation>
    </message>
    <message>
        <source>die Nummer des Ereignisses</source>
        <translation>the number of an event</translation>
    </message>
    <message>
        <source>die Grenze</source>
        <translation>a bound</translation>
    </message>
    <message>
        <source>die Nummer der Ansicht</source>
        <translation>the number of a view</translation>
    </message>
    <message>
        <source>der Winkel</source>
        <translation>an angle</translation>
    </message>
    <message>
        <source>die Sprache</source>
        <translation>a language</translation>
    </message>
    <message>
        <source>zenoval: %1 (Hilfe: zenoval --help)</source>
        <translation>zenoval: %1 (help: zenoval --help)</translation>
    </message>
    <message>
        <source>%1: %2 ist keine gültige ganze Zahl.</source>
        <translation>%1: %2 is not a valid whole number.</translation>
    </message>
    <message>
        <source>%1: %2 liegt nicht im erlaubten Bereich von %3 bis %4.</source>
        <translation>%1: %2 is outside the allowed range from %3 to %4.</translation>
    </message>
    <message>
        <source>--p: %1 ist keine Wahrscheinlichkeit von %2 bis %3 in Schritten von 0,01 (Dezimalkomma oder -punkt).</source>
        <translation>--p: %1 is not a probability from %2 to %3 in steps of 0.01 (decimal point or comma).</translation>
    </message>
    <message>
        <source>--wiederholungen: %1 (%2 bis %3)</source>
        <translation>--repetitions: %1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --ereignis 1, 2 oder 3.</source>
        <translation>The option “%1” only applies together with --event 1, 2 or 3.</translation>
    </message>
    <message>
        <source>Die Option „%1“ passt nicht zu --ereignis %2: dessen Grenzen folgen aus μ und σ.</source>
        <translation>The option “%1” does not fit --event %2: its bounds follow from μ and σ.</translation>
    </message>
    <message>
        <source>Für --ereignis %1 fehlt die Option --k1.</source>
        <translation>--event %1 needs the option --k1.</translation>
    </message>
    <message>
        <source>Für --ereignis %1 fehlt die Option --k2.</source>
        <translation>--event %1 needs the option --k2.</translation>
    </message>
    <message>
        <source>Die Option „--k2“ passt nicht zu --ereignis %1: es hat nur eine Grenze.</source>
        <translation>The option “--k2” does not fit --event %1: it has only one bound.</translation>
    </message>
    <message>
        <source>%1: %2 (0 bis %3, k2 über k1)</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (0 bis %3)</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--kurve: Die Normalverteilungskurve gibt es erst, wenn n·p und n·(1 − p) über 5 liegen (hier n = %1, Winkel %2°).</source>
        <translation>--curve: The normal distribution curve is only drawn when n·p and n·(1 − p) are above 5 (here n = %1, angle %2°).</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Die Option „%1“ ist mehrfach angegeben.</source>
        <translation>The option “%1” is given more than once.</translation>
    </message>
    <message>
        <source>Die Option „%1“ nimmt keinen Wert.</source>
        <translation>The option “%1” takes no value.</translation>
    </message>
    <message>
        <source>Der Option „%1“ fehlt %2.</source>
        <translation>The option “%1” needs %2.</translation>
    </message>
    <message>
        <source>%1 ist keine Sprache für --sprache (de oder en).</source>
        <translation>%1 is not a language for --language (de or en).</translation>
    </message>
    <message>
        <source>Die Optionen „--measure-runs“ und „--quit-after-first-paint“ gelten nicht zusammen.</source>
        <translation>The options “--measure-runs” and “--quit-after-first-paint” do not apply together.</translation>
    </message>
    <message>
        <source>%1 ist kein Startwert für --seed (ganze Zahl von 0 bis 18446744073709551615).</source>
        <translation>%1 is not a seed for --seed (whole number from 0 to 18446744073709551615).</translation>
    </message>
    <message>
        <source>%1 ist kein Modul für --modul (gluecksrad, nagelbrett, binomial, uebergang oder normal).</source>
        <translation>%1 is not a module for --module (wheel, galton, binomial, transition or normal).</translation>
    </message>
    <message>
        <source>%1 ist kein Faktor für --zoom (Zahl von 1 bis 3 oder „passend“).</source>
        <translation>%1 is not a factor for --zoom (number from 1 to 3 or “fit”).</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --modul und --export.</source>
        <translation>The option “%1” only applies together with --module and --export.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht für das Modul %2.</source>
        <translation>The option “%1” does not apply to the module %2.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --export.</source>
        <translation>The option “%1” only applies together with --export.</translation>
    </message>
    <message>
        <source>Die Option „--export“ braucht --modul.</source>
        <translation>The option “--export” needs --module.</translation>
    </message>
    <message>
        <source>Die Option „--zoom“ gilt nicht zusammen mit --export.</source>
        <translation>The option “--zoom” does not apply together with --export.</translation>
    </message>
    <message>
        <source>Die Option „--quit-after-first-paint“ gilt nicht zusammen mit --export.</source>
        <translation>The option “--quit-after-first-paint” does not apply together with --export.</translation>
    </message>
    <message>
        <source>Die Option „--measure-runs“ gilt nicht zusammen mit --export.</source>
        <translation>The option “--measure-runs” does not apply together with --export.</translation>
    </message>
    <message>
        <source>Die Option „--seed“ gilt beim Export nicht für das Modul %1: es zieht keine Zufallszahlen.</source>
        <translation>The option “--seed” does not apply to an export of the module %1: it draws no random numbers.</translation>
    </message>
    <message>
        <source>Der Option „--export“ fehlt der Dateiname.</source>
        <translation>The option “--export” needs a file name.</translation>
    </message>
    <message>
        <source>--export: %1 hat keine bekannte Dateiendung (.pdf, .svg, .png, .jpg oder .csv).</source>
        <translation>--export: %1 has no known file extension (.pdf, .svg, .png, .jpg or .csv).</translation>
    </message>
    <message>
        <source>Für --modul %1 fehlt die Option %2.</source>
        <translation>--module %1 needs the option %2.</translation>
    </message>
    <message>
        <source> – bitte in einer Desktop-Sitzung starten oder unter einem virtuellen X-Server: xvfb-run -a zenoval</source>
        <translation> – please start it in a desktop session or under a virtual X server: xvfb-run -a zenoval</translation>
    </message>
    <message>
        <source>der Bildschirm %1 (DISPLAY) lässt sich nicht öffnen</source>
        <translation>the display %1 (DISPLAY) cannot be opened</translation>
    </message>
    <message>
        <source>kein Bildschirm gefunden (DISPLAY ist leer)</source>
        <translation>no display found (DISPLAY is empty)</translation>
    </message>
    <message>
        <source>kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)</source>
        <translation>no display found (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>die Wayland-Anzeige %1 (WAYLAND_DISPLAY) lässt sich nicht öffnen</source>
        <translation>the Wayland display %1 (WAYLAND_DISPLAY) cannot be opened</translation>
    </message>
    <message>
        <source>die Wayland-Anzeige %1 (WAYLAND_DISPLAY) ist ohne Qts Wayland-Treiber nicht nutzbar</source>
        <translation>the Wayland display %1 (WAYLAND_DISPLAY) cannot be used without Qt’s Wayland driver</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>keine Wayland-Anzeige gefunden (WAYLAND_DISPLAY ist nicht gesetzt)</source>
        <translation>no Wayland display found (WAYLAND_DISPLAY is not set)</translation>
    </message>
    <message>
        <source>zenoval: %1%2</source>
        <translation>zenoval: %1%2</translation>
    </message>
    <message>
        <source>Zenoval %1
Copyright (C) 2026 Die Zenoval-Entwickler
Lizenz: GNU GPL Version 3 oder später
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es erlaubt.
</source>
        <translation>Zenoval %1
Copyright (C) 2026 The Zenoval developers
Licence: GNU GPL version 3 or later
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>zenoval: Mit dem Faktor %1 passen die Fenster nicht auf den Bildschirm (%2 × %3); sie werden mit dem Faktor %4 gezeigt.</source>
        <translation>zenoval: With the factor %1 the windows do not fit on the screen (%2 × %3); they are shown with the factor %4.</translation>
    </message>
    <message>
        <source>zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht</source>
        <translation>zenoval: the platform %1 (QT_QPA_PLATFORM) does not exist</translation>
    </message>
    <message>
        <source>zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht</source>
        <translation>zenoval: the platforms %1 (QT_QPA_PLATFORM) do not exist</translation>
    </message>
    <message>
        <source>zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2</source>
        <translation>zenoval: the platform %1 (QT_QPA_PLATFORM) does not exist; available: %2</translation>
    </message>
    <message>
        <source>zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2</source>
        <translation>zenoval: the platforms %1 (QT_QPA_PLATFORM) do not exist; available: %2</translation>
    </message>
    <message>
        <source>die Breite</source>
        <translation>a width</translation>
    </message>
    <message>
        <source>die Höhe</source>
        <translation>a height</translation>
    </message>
    <message>
        <source>die Auflösung</source>
        <translation>a resolution</translation>
    </message>
    <message>
        <source>der Titel</source>
        <translation>a title</translation>
    </message>
    <message>
        <source>Die Option „--nur-grafik“ gilt nicht für eine CSV-Datei.</source>
        <translation>The option “--figure-only” does not apply to a CSV file.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --nur-grafik.</source>
        <translation>The option “%1” applies only together with --figure-only.</translation>
    </message>
    <message>
        <source>%1: %2 ist keine Länge von 1 bis 100 cm (z. B. 12cm, 80mm) oder 16 bis 20000 px (z. B. 800px).</source>
        <translation>%1: %2 is not a length from 1 to 100 cm (e.g. 12cm, 80mm) or 16 to 20000 px (e.g. 800px).</translation>
    </message>
    <message>
        <source>Die Optionen „--k-von“ und „--k-bis“ gelten beim Übergang nur für --ansicht 1 (die k-Skala).</source>
        <translation>The options “--k-from” and “--k-to” apply to the transition only with --view 1 (the k scale).</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht zusammen mit --liste; die Werte jeder Abbildung stehen in ihrer Zeile der Liste.</source>
        <translation>The option “%1” does not apply together with --list; the values of each figure stand in its line of the list.</translation>
    </message>
    <message>
        <source>Die Option „--blatt“ braucht --liste.</source>
        <translation>The option “--sheet” needs --list.</translation>
    </message>
    <message>
        <source>Die Option „--liste“ braucht --blatt.</source>
        <translation>The option “--list” needs --sheet.</translation>
    </message>
    <message>
        <source>Der Option „--liste“ fehlt der Dateiname.</source>
        <translation>The option “--list” needs a file name.</translation>
    </message>
    <message>
        <source>--blatt: %1 ist kein Name einer PDF-Datei (Endung .pdf).</source>
        <translation>--sheet: %1 is not the name of a PDF file (extension .pdf).</translation>
    </message>
    <message>
        <source>Die Option „--titel“ gilt nur zusammen mit --liste und --blatt.</source>
        <translation>The option “--title” applies only together with --list and --sheet.</translation>
    </message>
    <message>
        <source>Die Option „--tabelle“ gilt nur in einer Zeile der Liste von --liste.</source>
        <translation>The option “--table” applies only in a line of the list of --list.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht in einer Zeile der Liste.</source>
        <translation>The option “%1” does not apply in a line of the list.</translation>
    </message>
    <message>
        <source>Der Zeile fehlt die Option --modul.</source>
        <translation>The line lacks the option --module.</translation>
    </message>
    <message>
        <source>der Teil</source>
        <translation>a part</translation>
    </message>
    <message>
        <source>--teil: %1 ist kein Teil des Glücksrads (diagramm oder tabelle).</source>
        <translation>--part: %1 is not a part of the wheel (chart or table).</translation>
    </message>
    <message>
        <source>Die Grafik hätte %1 × %2 Pixel (%3 Megapixel); eine PNG- oder JPEG-Grafik hat höchstens %4 Megapixel (%5 MB für das Bild im Speicher). Kleinere Werte für %6, %7 oder %8 helfen.</source>
        <translation>The graph would have %1 × %2 pixels (%3 megapixels); a PNG or JPEG graph has at most %4 megapixels (%5 MB for the picture in memory). Smaller values of %6, %7 or %8 help.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht zusammen mit --export.</source>
        <translation>The option “%1” does not go together with --export.</translation>
    </message>
    <message>
        <source>--achsen: %1 ist keine Art der Achsen (passend).</source>
        <translation>--axes: %1 is no kind of axes (fit).</translation>
    </message>
    <message>
        <source>--p: %1 ist keine Wahrscheinlichkeit von 0,01 bis 0,99 (Dezimalzahl oder Bruch wie 1/6).</source>
        <translation>--p: %1 is no probability from 0.01 to 0.99 (a decimal or a fraction like 1/6).</translation>
    </message>
    <message>
        <source> Eine Grafik mit --achsen passend nimmt n von 1 bis 1000 und p von 0,01 bis 0,99, auch als Bruch wie 1/6.</source>
        <translation> A graph with --axes fit takes n from 1 to 1000 and p from 0.01 to 0.99, also as a fraction like 1/6.</translation>
    </message>
    <message>
        <source>Die Option „--dpi“ gilt nicht für eine CSV-Datei.</source>
        <translation>The option “--dpi” does not apply to a CSV file.</translation>
    </message>
    <message>
        <source>--teil: %1 ist kein Teil der Binomialverteilung (kumuliert).</source>
        <translation>--part: %1 is not a part of the binomial distribution (cumulative).</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --nur-grafik oder einer CSV-Datei.</source>
        <translation>The option “%1” only applies together with --figure-only or a CSV file.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht zusammen mit --k-von und --k-bis.</source>
        <translation>The option “%1” does not apply together with --k-from and --k-to.</translation>
    </message>
    <message>
        <source>die Art der Achsen</source>
        <translation>the kind of axes</translation>
    </message>
    <message>
        <source>der Text</source>
        <translation>the text</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Name einer PDF-Datei (Endung .pdf).</source>
        <translation>%1: %2 is not the name of a PDF file (extension .pdf).</translation>
    </message>
    <message>
        <source>Die Lösungen (%1) brauchen eine andere Datei als das Blatt.</source>
        <translation>The solutions (%1) need another file than the sheet.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --liste und --blatt.</source>
        <translation>The option “%1” only applies together with --list and --sheet.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur in einer Zeile der Liste von --liste.</source>
        <translation>The option “%1” only applies in a line of the list of --list.</translation>
    </message>
    <message>
        <source>Der Option „%1“ fehlt der Text.</source>
        <translation>The option “%1” lacks the text.</translation>
    </message>
    <message>
        <source>%1: %2 sind nicht 2 oder 3 Verteilungen N:P, getrennt durch + oder Leerzeichen (z. B. 20:0,5+40:0,25; n 1 bis 1000, p 0,01 bis 0,99).</source>
        <translation>%1: %2 are not 2 or 3 distributions N:P, separated by + or blanks (e.g. 20:0.5+40:0.25; n 1 to 1000, p 0.01 to 0.99).</translation>
    </message>
    <message>
        <source>die Verteilungen (z. B. 20:0,5+40:0,25)</source>
        <translation>the distributions (e.g. 20:0.5+40:0.25)</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht zusammen mit %2: der Vergleich nennt n und p jeder Verteilung selbst.</source>
        <translation>The option “%1” does not apply together with %2: the comparison names n and p of each distribution itself.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht für eine CSV-Tabelle: sie hat keine Farben.</source>
        <translation>The option “%1” does not apply to a CSV table: it has no colours.</translation>
    </message>
    <message>
        <source>das Thema</source>
        <translation>the theme</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nicht zusammen mit --aufgaben.</source>
        <translation>The option “%1” does not apply together with --exercises.</translation>
    </message>
    <message>
        <source>%1 ist kein Thema für --aufgaben (binomial, sigma, normal oder simulation).</source>
        <translation>%1 is no theme for --exercises (binomial, sigma, normal or simulation).</translation>
    </message>
    <message>
        <source>%1 ist keine Anzahl für --anzahl (ganze Zahl von 1 bis %2).</source>
        <translation>%1 is no count for --count (whole number from 1 to %2).</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl für --varianten (ganze Zahl von 1 bis %2).</source>
        <translation>%1 is no number for --variants (whole number from 1 to %2).</translation>
    </message>
    <message>
        <source>--moodle: %1 ist kein Name einer XML-Datei (Endung .xml).</source>
        <translation>--moodle: %1 is no name of an XML file (extension .xml).</translation>
    </message>
    <message>
        <source>Die Option „--aufgaben“ braucht --blatt, --loesungen oder --moodle.</source>
        <translation>The option “--exercises” needs --sheet, --solutions or --moodle.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --aufgaben.</source>
        <translation>The option “%1” applies only together with --exercises.</translation>
    </message>
    <message>
        <source>Aufruf: zenoval [OPTION]...
       zenoval --modul MODUL [WERTE] [--seed N] --export DATEI
Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung.

Optionen:
  --modul MODUL  öffnet nach dem Start das Modul, wie sein Menübefehl:
                 gluecksrad, nagelbrett, binomial, uebergang oder normal
  --seed N       die Simulationen ziehen aus einem Zufallsgenerator mit dem
                 Startwert N (ganze Zahl ab 0) statt der Uhrzeit: gleiche
                 Eingaben geben denselben Ablauf
  --zoom F       vergrößert alle Fenster um den Faktor F (1 bis 3, z. B. 1,5),
                 etwa für einen Beamer; --zoom passend wählt den größten
                 Faktor, bei dem jedes Fenster ganz auf den Bildschirm passt
  --sprache SPRACHE
                 de (Deutsch) oder en (Englisch), auch --language; sonst gilt
                 die im Startfenster gewählte Sprache, dann die der Umgebung
                 (LANG)
  --kontrast     zeichnet Texte und Linien in hohem Kontrast (mindestens 7:1),
                 auch in den mit --export geschriebenen Bildern
  --strom        das Nagelbrett lässt seine Kugeln als Strom fallen, viele
                 zugleich (auch im Menü „Formular“; + und − ändern die Rate)
  --export DATEI schreibt das Bild oder die Tabelle des Moduls ohne Fenster in
                 DATEI; das Format folgt der Endung: .pdf, .svg, .png, .jpg
                 oder .csv
  --nur-grafik   schreibt mit --export nur die Grafik des Moduls mit Achsen,
                 Beschriftung und Ergebnis, ohne Bedienelemente
  --breite L, --hoehe L
                 Größe der Grafik (mit --nur-grafik): L in cm, mm oder px,
                 z. B. 12cm; mit nur einer bleibt das Seitenverhältnis
  --dpi D        Auflösung von PNG und JPEG (30 bis 1200; sonst 96);
                 höchstens 100 Megapixel (400 MB für das Bild im Speicher);
                 bei .svg und .pdf angenommen und ohne Wirkung (Vektoren)
  --k-von K, --k-bis K
                 zeigt nur diesen Teil der k-Achse (binomial und uebergang
                 in Ansicht 1, mit --nur-grafik; 0 bis n, min. 4 Schritte)
  --teil T       beim Glücksrad mit --nur-grafik: diagramm (sonst) oder
                 tabelle; bei binomial: kumuliert (die Treppenfunktion
                 F(k) = P(H ≤ k) mit der Grenze des Ereignisses)
  --achsen passend
                 legt die Grafik (binomial, normal, uebergang in jeder
                 Ansicht) um μ ± 4σ an, die y-Achse bis zum Gipfel in runden
                 Schritten; dann gilt n von 1 bis 1000 und p von 0,01 bis
                 0,99, auch als Bruch wie 1/6; die Normalverteilung schreibt
                 die Grenzen k dazu
  --ohne-ergebnis
                 markiert das Ereignis, nennt aber kein Ergebnis
  --vergleich N:P+N:P[+N:P]
                 zeigt 2 oder 3 Binomialverteilungen (n 1 bis 1000, p 0,01
                 bis 0,99 oder Bruch) auf einer k-Achse, unterschieden durch
                 dunkle, schraffierte und helle Säulen; mit --nur-grafik statt
                 --n und --p, z. B. --vergleich 20:0,5+40:0,25
  --graustufen   für Schwarz-Weiß-Kopien (mit --export, nicht .csv, oder mit
                 --liste): markierte Säulen dunkel und schraffiert, helle
                 Säulen schlicht, Kurven gestrichelt, Flächen schraffiert
  --liste DATEI --blatt BLATT.pdf [--titel TEXT]
                 setzt bis zu 6 Abbildungen mit Unterschrift auf ein A4-Blatt:
                 jede Zeile der DATEI hält die Werte einer Abbildung wie hier
                 ohne --export, dazu wahlweise --tabelle (ihre Zahlen darunter)
                 und --beschriftung TEXT (eine eigene Unterschrift); auch eine
                 Zeile ohne --nur-grafik setzt nur die Grafik
  --aufgaben-nummern
                 nummeriert das Blatt mit „Aufgabe N“ statt „Abb. N“
  --loesungen DATEI.pdf
                 schreibt dazu ein Lösungsblatt: dieselben Abbildungen mit
                 jedem Ergebnis, die Tabellen mit P(H ≤ k) und P(H ≥ k)
  --aufgaben THEMA [--anzahl N] [--varianten V] [--seed N]
                 [--blatt A.pdf] [--loesungen L.pdf] [--moodle Q.xml]
                 macht N Aufgaben (1 bis 50, sonst 10) mit den Teilen a)
                 bis c) zum THEMA binomial, sigma, normal oder simulation:
                 das Aufgabenblatt, die Lösungen mit Rechenweg und eine
                 Quizdatei im Moodle-XML-Format; --varianten V (bis 6) macht
                 die Gruppen A, B, ... mit anderen Zahlen; derselbe
                 Startwert gibt dieselben Blätter
  -h, --help     zeigt diese Hilfe und endet
  -V, -v, --version
                 zeigt die Version und endet
  -style S, -platform P, -reverse und die übrigen Optionen von Qt gelten auch

Werte für --export (p mit Dezimalkomma oder -punkt, in Schritten von 0,01):
  binomial    --n 20..100 --p 0,20..0,90 [--ereignis 1..8 --k1 K [--k2 K]]
              [--kurve]
  normal      --n 10..1000 --p 0,10..0,90 [--ereignis 1..8 --k1 K [--k2 K]]
  uebergang   --n 30..100 --p 0,30..0,70 [--ansicht 1..3] [--kurve]
  gluecksrad  --winkel 0..360 --drehungen 1..20 --wiederholungen 10..10000
              [--kurve]
  nagelbrett  --reihen 1..10 --p 0,01..0,99 --wiederholungen 10..10000
              [--koeffizienten]
  --ereignis 1 bis 3 brauchen die Grenze --k1 (3 auch --k2), 4 bis 8 nehmen
  ihre Grenzen aus μ und σ; --seed gilt für gluecksrad und nagelbrett.

Beispiele (je Modul ein Export):
  zenoval --modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve \
          --export bild.pdf
  zenoval --modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 \
          --export bild.svg
  zenoval --modul uebergang --n 50 --p 0,5 --ansicht 3 --kurve \
          --export bild.png
  zenoval --modul gluecksrad --winkel 120 --drehungen 15 \
          --wiederholungen 1000 --kurve --seed 7 --export tabelle.csv
  zenoval --modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 \
          --koeffizienten --seed 7 --export bild.jpg
Das Bild ist das des Modulfensters mit diesen Werten (bei den Simulationen
nach dem ganzen Durchlauf), wie es sein Menü „Speichern“ schreibt.
Aufgaben mit Lösungen für zwei Gruppen einer Klassenarbeit:
  zenoval --aufgaben binomial --anzahl 10 --varianten 2 --seed 7 \
          --blatt aufgaben.pdf --loesungen loesungen.pdf --moodle quiz.xml

Ohne Optionen startet Zenoval mit dem Startfenster.
Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler (kein Bildschirm, Datei nicht
geschrieben), 2 bei einem fehlerhaften Aufruf.
</source>
        <translation>Usage: zenoval [OPTION]...
       zenoval --module MODULE [VALUES] [--seed N] --export FILE
Zenoval – a teaching program for probability.

Options:
  --module MODULE
                 opens the module after the start, as its menu command does:
                 wheel, galton, binomial, transition or normal
  --seed N       the simulations draw from a random generator with the seed N
                 (whole number from 0) instead of the clock: the same input
                 gives the same run
  --zoom F       enlarges every window by the factor F (1 to 3, e.g. 1.5),
                 for a projector; --zoom fit chooses the largest factor at
                 which every window fits on the screen
  --language LANGUAGE
                 en (English) or de (German), also --sprache; otherwise the
                 language chosen in the start window applies, then that of
                 the environment (LANG)
  --contrast     draws texts and lines in high contrast (at least 7:1), also
                 in the pictures written with --export; also --kontrast
  --stream       the Galton board lets its balls fall as a stream, many at
                 once (also in the menu “File”; + and − change the rate)
  --export FILE  writes the picture or table of the module without a window
                 to FILE; the format follows the extension: .pdf, .svg, .png,
                 .jpg or .csv
  --figure-only  writes with --export only the module’s graph with its axes,
                 labels and result, without the controls
  --width L, --height L
                 size of the graph (with --figure-only): L in cm, mm or px,
                 e.g. 12cm; with only one of them the proportions stay
  --dpi D        resolution of PNG and JPEG (30 to 1200; otherwise 96);
                 at most 100 megapixels (400 MB for the picture in memory);
                 accepted for .svg and .pdf, where it changes nothing
  --k-from K, --k-to K
                 shows only this part of the k axis (binomial, and transition
                 in view 1, with --figure-only; 0 to n, at least 4 steps)
  --part P       for the wheel with --figure-only: chart (otherwise) or
                 table; for binomial: cumulative (the step function
                 F(k) = P(X ≤ k) with the bound of the event)
  --axes fit     lays the graph (binomial, normal, transition in every
                 view) out around μ ± 4σ, the y axis up to the peak on round
                 steps; then n from 1 to 1000 and p from 0.01 to 0.99 apply,
                 also as a fraction like 1/6; the normal graph adds the
                 bounds k
  --no-result    marks the event but names no result
  --compare N:P+N:P[+N:P]
                 shows 2 or 3 binomial distributions (n 1 to 1000, p 0.01 to
                 0.99 or a fraction) on one k axis, told apart by dark,
                 hatched and light bars; with --figure-only in place of --n
                 and --p, e.g. --compare 20:0.5+40:0.25
  --greyscale    for black-and-white copies (with --export, not .csv, or with
                 --list): marked bars dark and hatched, light bars plain,
                 curves dashed, areas hatched
  --list FILE --sheet SHEET.pdf [--title TEXT]
                 sets up to 6 figures with captions on one A4 sheet: each
                 line of FILE holds the values of one figure as here without
                 --export, and optionally --table (its numbers under it)
                 and --caption TEXT (a caption of its own); a line without
                 --figure-only also sets the graph alone
  --exercise-numbers
                 numbers the sheet with “Exercise N” instead of “Fig. N”
  --solutions FILE.pdf
                 also writes a solutions sheet: the same figures with every
                 result, the tables with P(X ≤ k) and P(X ≥ k)
  --exercises THEME [--count N] [--variants V] [--seed N]
                 [--sheet A.pdf] [--solutions S.pdf] [--moodle Q.xml]
                 makes N tasks (1 to 50, otherwise 10) with the parts a) to
                 c) on the THEME binomial, sigma, normal or simulation: the
                 task sheet, the solutions with their working and a quiz
                 file in Moodle’s XML format; --variants V (up to 6) makes
                 the groups A, B, ... with other numbers; the same seed
                 gives the same sheets
  -h, --help     shows this help and ends
  -V, -v, --version
                 shows the version and ends
  -style S, -platform P, -reverse and Qt&apos;s other options are accepted too

Values for --export (p with a decimal point or comma, in steps of 0.01):
  binomial    --n 20..100 --p 0.20..0.90 [--event 1..8 --k1 K [--k2 K]]
              [--curve]
  normal      --n 10..1000 --p 0.10..0.90 [--event 1..8 --k1 K [--k2 K]]
  transition  --n 30..100 --p 0.30..0.70 [--view 1..3] [--curve]
  wheel       --angle 0..360 --spins 1..20 --repetitions 10..10000
              [--curve]
  galton      --rows 1..10 --p 0.01..0.99 --repetitions 10..10000
              [--coefficients]
  --event 1 to 3 need the bound --k1 (3 also --k2), 4 to 8 take their bounds
  from μ and σ; --seed applies to wheel and galton.
  The German words of the options (--modul, --ereignis, --kurve, ...) and of
  the modules (gluecksrad, nagelbrett, uebergang) are accepted as well.

Examples (one export per module):
  zenoval --module binomial --n 40 --p 0.5 --event 1 --k1 16 --curve \
          --export picture.pdf
  zenoval --module normal --n 500 --p 0.5 --event 3 --k1 240 --k2 260 \
          --export picture.svg
  zenoval --module transition --n 50 --p 0.5 --view 3 --curve \
          --export picture.png
  zenoval --module wheel --angle 120 --spins 15 \
          --repetitions 1000 --curve --seed 7 --export table.csv
  zenoval --module galton --rows 10 --p 0.3 --repetitions 1000 \
          --coefficients --seed 7 --export picture.jpg
The picture is that of the module window with these values (for the
simulations after the whole run), as its menu “Save” writes it.
Tasks with solutions for two groups of a class test:
  zenoval --exercises binomial --count 10 --variants 2 --seed 7 \
          --sheet tasks.pdf --solutions solutions.pdf --moodle quiz.xml

Without options Zenoval starts with the start window.
Exit status: 0 on success, 1 on an error (no display, file not written),
2 on a bad command line.
</translation>
    </message>
    <message>
        <source>Die Option „%1“ gilt nur zusammen mit --liste und --blatt oder mit --aufgaben.</source>
        <translation>The option “%1” only applies together with --list and --sheet or with --exercises.</translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
</context>
<context>
    <name>EventChoices</name>
    <message>
        <source> Wahrscheinlichkeiten </source>
        <translation> Probabilities </translation>
    </message>
</context>
<context>
    <name>EventDraw</name>
    <message>
        <source>P von </source>
        <translation>P of </translation>
    </message>
    <message>
        <source> kleiner gleich </source>
        <translation> less than or equal to </translation>
    </message>
    <message>
        <source> größer gleich </source>
        <translation> greater than or equal to </translation>
    </message>
    <message>
        <source> minus </source>
        <translation> minus </translation>
    </message>
    <message>
        <source> plus </source>
        <translation> plus </translation>
    </message>
    <message>
        <source>mü</source>
        <translation>mu</translation>
    </message>
    <message>
        <source>sigma</source>
        <translation>sigma</translation>
    </message>
</context>
<context>
    <name>ExerciseCommand</name>
    <message>
        <source>Lösungen: %1</source>
        <translation>Solutions: %1</translation>
    </message>
    <message>
        <source>Aufgaben: %1</source>
        <translation>Tasks: %1</translation>
    </message>
    <message>
        <source> – Gruppe %1</source>
        <translation> – group %1</translation>
    </message>
    <message>
        <source> (Startwert %1)</source>
        <translation> (seed %1)</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be made.</translation>
    </message>
    <message>
        <source>Die Quizdatei konnte nicht erzeugt werden.</source>
        <translation>The quiz file could not be made.</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>H</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Ein Würfel wird %1-mal geworfen. H ist die Anzahl der Sechsen.</source>
        <translation>A die is thrown %1 times. X is the number of sixes.</translation>
    </message>
    <message>
        <source>Eine Münze wird %1-mal geworfen. H ist die Anzahl der Würfe mit „Zahl“.</source>
        <translation>A coin is tossed %1 times. X is the number of tosses showing “tails”.</translation>
    </message>
    <message>
        <source>Ein Test hat %1 Fragen mit je %2 Antworten, von denen genau eine richtig ist. Jemand rät bei jeder Frage. H ist die Anzahl der richtigen Antworten.</source>
        <translation>A test has %1 questions with %2 answers each, exactly one of which is right. Someone guesses at every question. X is the number of right answers.</translation>
    </message>
    <message>
        <source>Von einer Sorte Samen keimen %1 %. Es werden %2 Samen gesät. H ist die Anzahl der gekeimten Samen.</source>
        <translation>%1 % of a kind of seed germinate. %2 seeds are sown. X is the number of seeds that germinate.</translation>
    </message>
    <message>
        <source>Eine Maschine stellt Teile her, von denen %1 % fehlerhaft sind. Es werden %2 Teile geprüft. H ist die Anzahl der fehlerhaften Teile.</source>
        <translation>A machine makes parts of which %1 % are faulty. %2 parts are checked. X is the number of faulty parts.</translation>
    </message>
    <message>
        <source>Eine Basketballspielerin trifft beim Freiwurf mit der Wahrscheinlichkeit %1. Sie wirft %2-mal. H ist die Anzahl der Treffer.</source>
        <translation>A basketball player scores a free throw with the probability %1. She throws %2 times. X is the number of hits.</translation>
    </message>
    <message>
        <source>Ein Glücksrad hat einen Sektor mit dem Winkel %1°. In einer Runde wird es %2-mal gedreht; H ist die Anzahl der Treffer im Sektor. Die Tabelle zeigt, wie oft in %3 Runden jede Trefferzahl k vorkam.</source>
        <translation>A wheel of fortune has a sector with the angle %1°. In one round it is spun %2 times; X is the number of hits in the sector. The table shows how often each number of hits k came up in %3 rounds.</translation>
    </message>
    <message>
        <source>Ein Glücksrad hat einen Sektor mit dem Winkel %1°, also der Wahrscheinlichkeit p = %2. Es wird %3-mal gedreht. H ist die Anzahl der Treffer im Sektor.</source>
        <translation>A wheel of fortune has a sector with the angle %1°, that is the probability p = %2. It is spun %3 times. X is the number of hits in the sector.</translation>
    </message>
    <message>
        <source>%1 Kugeln fallen durch ein Nagelbrett mit %2 Reihen; an jedem Nagel springt eine Kugel mit der Wahrscheinlichkeit %3 nach rechts. H ist die Anzahl der Ablenkungen nach rechts, also das Fach k, in dem die Kugel landet. Die Tabelle zeigt, wie viele Kugeln in jedes Fach fielen.</source>
        <translation>%1 balls fall through a Galton board with %2 rows; at each pin a ball bounces to the right with the probability %3. X is the number of bounces to the right, that is the box k the ball lands in. The table shows how many balls fell into each box.</translation>
    </message>
    <message>
        <source>Eine Kugel fällt durch ein Nagelbrett mit %1 Reihen und springt an jedem Nagel mit der Wahrscheinlichkeit %2 nach rechts. H ist die Anzahl der Ablenkungen nach rechts.</source>
        <translation>A ball falls through a Galton board with %1 rows and bounces to the right at each pin with the probability %2. X is the number of bounces to the right.</translation>
    </message>
    <message>
        <source>Berechne den Erwartungswert μ und die Standardabweichung σ von H.</source>
        <translation>Find the expected value μ and the standard deviation σ of X.</translation>
    </message>
    <message>
        <source>σ &gt; 3: die σ-Regeln und die Näherung durch die Normalverteilung sind brauchbar.</source>
        <translation>σ &gt; 3: the σ rules and the normal approximation can be used.</translation>
    </message>
    <message>
        <source>Berechne die Wahrscheinlichkeit P(H = %1).</source>
        <translation>Find the probability P(X = %1).</translation>
    </message>
    <message>
        <source>Berechne die Wahrscheinlichkeit, dass H höchstens %1 ist.</source>
        <translation>Find the probability that X is at most %1.</translation>
    </message>
    <message>
        <source>Berechne die Wahrscheinlichkeit, dass H mindestens %1 ist.</source>
        <translation>Find the probability that X is at least %1.</translation>
    </message>
    <message>
        <source>Berechne die Wahrscheinlichkeit P(%1 ≤ H ≤ %2).</source>
        <translation>Find the probability P(%1 ≤ X ≤ %2).</translation>
    </message>
    <message>
        <source>Y ist die Anzahl der Treffer unter den ersten %1 Versuchen. Berechne die Wahrscheinlichkeit, dass Y mindestens 1 ist.</source>
        <translation>Y is the number of hits among the first %1 trials. Find the probability that Y is at least 1.</translation>
    </message>
    <message>
        <source>Wie oft muss man mindestens wiederholen, damit H mit einer Wahrscheinlichkeit von mindestens 90 % mindestens 1 ist?</source>
        <translation>How many trials are needed at least so that X is at least 1 with a probability of at least 90 %?</translation>
    </message>
    <message>
        <source>Gib nach der σ-Regel das Intervall μ ± %1σ an, in dem H mit etwa %2 % Wahrscheinlichkeit liegt: seine kleinste und seine größte ganze Zahl.</source>
        <translation>Give the interval μ ± %1σ of the σ rule in which X lies with a probability of about %2 %: its smallest and its largest whole number.</translation>
    </message>
    <message>
        <source>kleinste Zahl</source>
        <translation>smallest number</translation>
    </message>
    <message>
        <source>größte Zahl</source>
        <translation>largest number</translation>
    </message>
    <message>
        <source>ganzzahlig: %1 ≤ H ≤ %2</source>
        <translation>in whole numbers: %1 ≤ X ≤ %2</translation>
    </message>
    <message>
        <source>Berechne mit der Binomialverteilung, mit welcher Wahrscheinlichkeit H in diesem Intervall liegt, und vergleiche mit der σ-Regel.</source>
        <translation>Find with the binomial distribution the probability that X lies in this interval, and compare it with the σ rule.</translation>
    </message>
    <message>
        <source>σ-Regel: etwa %1 %</source>
        <translation>σ rule: about %1 %</translation>
    </message>
    <message>
        <source>Berechne die Näherung noch einmal mit Stetigkeitskorrektur (± 0,5 an den Grenzen) und vergleiche mit dem genauen Wert.</source>
        <translation>Find the approximation once more with the continuity correction (± 0.5 at the bounds) and compare it with the exact value.</translation>
    </message>
    <message>
        <source>Berechne P(%1) näherungsweise mit der Normalverteilung ohne Stetigkeitskorrektur (Tabelle von Φ).</source>
        <translation>Approximate P(%1) with the normal distribution without continuity correction (table of Φ).</translation>
    </message>
    <message>
        <source>mit Stetigkeitskorrektur:</source>
        <translation>with continuity correction:</translation>
    </message>
    <message>
        <source>ohne Stetigkeitskorrektur:</source>
        <translation>without continuity correction:</translation>
    </message>
    <message>
        <source>genau (Binomialverteilung): %1</source>
        <translation>exact (binomial distribution): %1</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Bestimme aus der Tabelle die relative Häufigkeit von H = %1.</source>
        <translation>Read the relative frequency of X = %1 from the table.</translation>
    </message>
    <message>
        <source>Berechne die Wahrscheinlichkeit P(H = %1) und vergleiche sie mit der relativen Häufigkeit.</source>
        <translation>Find the probability P(X = %1) and compare it with the relative frequency.</translation>
    </message>
    <message>
        <source>Bestimme die relative Häufigkeit von H ≤ %1 und die Wahrscheinlichkeit P(H ≤ %1).</source>
        <translation>Find the relative frequency of X ≤ %1 and the probability P(X ≤ %1).</translation>
    </message>
    <message>
        <source>die Häufigkeiten der Simulation</source>
        <translation>the frequencies of the simulation</translation>
    </message>
    <message>
        <source>Binomialverteilung</source>
        <translation>Binomial distribution</translation>
    </message>
    <message>
        <source>σ-Regeln</source>
        <translation>σ rules</translation>
    </message>
    <message>
        <source>Näherung durch die Normalverteilung</source>
        <translation>Normal approximation</translation>
    </message>
    <message>
        <source>Simulationen auswerten</source>
        <translation>Reading simulations</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Gruppe %1</source>
        <translation>Group %1</translation>
    </message>
</context>
<context>
    <name>ExportRules</name>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz frei.</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>Die Schreibberechtigung fehlt.</source>
        <translation>Permission to write is missing.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander.</source>
        <translation>The symbolic links in the path point to each other in a circle.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Pipe oder ein Gerät, das gerade niemand liest.</source>
        <translation>The file is a pipe or a device that nobody is reading.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>The target is a folder.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade von einem anderen Programm benutzt.</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>Die Datei wäre zu groß für den Datenträger.</source>
        <translation>The file would be too large for the disk.</translation>
    </message>
    <message>
        <source>Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
        <translation>An input/output error occurred while accessing the disk.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien gleichzeitig geöffnet.</source>
        <translation>Too many files are open at the same time.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Das Betriebssystem meldet einen unerwarteten Fehler (Systemfehler %1).</source>
        <translation>The operating system reports an unexpected error (system error %1).</translation>
    </message>
</context>
<context>
    <name>FigureExport</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Grafik hätte %1 × %2 Pixel (%3 Megapixel); eine PNG- oder JPEG-Grafik hat höchstens %4 Megapixel (%5 MB für das Bild im Speicher). Eine kleinere Größe oder Auflösung hilft.</source>
        <translation>The graph would have %1 × %2 pixels (%3 megapixels); a PNG or JPEG graph has at most %4 megapixels (%5 MB for the picture in memory). A smaller size or resolution helps.</translation>
    </message>
</context>
<context>
    <name>FigureSizeDialog</name>
    <message>
        <source>Größe der Grafik</source>
        <translation>Size of the graph</translation>
    </message>
    <message>
        <source>Mit einer Breite wird die Grafik für diese Größe neu gesetzt: ihre Beschriftung kommt in etwa 10 Punkt heraus. 0 cm: so groß wie im Fenster.</source>
        <translation>With a width the graph is laid out afresh for that size: its labels come out at about 10 points. 0 cm: as large as in the window.</translation>
    </message>
    <message>
        <source>wie im Fenster</source>
        <translation>as in the window</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Auflösung (PNG):</source>
        <translation>&amp;Resolution (PNG):</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>„%1“</source>
        <comment>a file name quoted in a message</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.
%2</source>
        <translation>The file %1 could not be written.
%2</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner.</source>
        <translation>%1 is a folder.</translation>
    </message>
    <message>
        <source>Die vollständige neue Datei liegt in %1.</source>
        <translation>The complete new file is in %1.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 ist keine gültige ganze Zahl.</source>
        <translation>%1 is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>GaltonDraw</name>
    <message>
        <source>%1 nach rechts: Anzahl %2, simuliert %3%, berechnet %4%</source>
        <translation>%1 to the right: count %2, simulated %3%, calculated %4%</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Nagelbrett mit %1 Stiftreihe, Wahrscheinlichkeit nach rechts p = %2, %3 Kugeln</source>
        <translation>Galton board with %1 row of pins, probability to the right p = %2, %3 balls</translation>
    </message>
    <message>
        <source>Nagelbrett mit %1 Stiftreihen, Wahrscheinlichkeit nach rechts p = %2, %3 Kugeln</source>
        <translation>Galton board with %1 rows of pins, probability to the right p = %2, %3 balls</translation>
    </message>
</context>
<context>
    <name>GaltonFigure</name>
    <message>
        <source>Nagelbrett mit %1 Reihen, p = %2: %3 Kugeln</source>
        <translation>Galton board with %1 rows, p = %2: %3 balls</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Simuliert in %</source>
        <translation>Simulated in %</translation>
    </message>
    <message>
        <source>Berechnet in %</source>
        <translation>Calculated in %</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Nagelbrett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Kugeln</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Binomialkoeffizienten über den Stiften: %1</source>
        <translation>Binomial coefficients above the pins: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>GaltonStartDialog</name>
    <message>
        <source>Ablenkung nach rechts: %1</source>
        <translation>Deflection to the right: %1</translation>
    </message>
    <message>
        <source> Simulationsauswahl </source>
        <translation> Rows of pins </translation>
    </message>
    <message>
        <source>1 Stiftreihe</source>
        <translation>1 row of pins</translation>
    </message>
    <message>
        <source>2 Stiftreihen</source>
        <translation>2 rows of pins</translation>
    </message>
    <message>
        <source>3 Stiftreihen</source>
        <translation>3 rows of pins</translation>
    </message>
    <message>
        <source>4 Stiftreihen</source>
        <translation>4 rows of pins</translation>
    </message>
    <message>
        <source>5 Stiftreihen</source>
        <translation>5 rows of pins</translation>
    </message>
    <message>
        <source> 6 Stiftreihen</source>
        <translation>6 rows of pins</translation>
    </message>
    <message>
        <source> 7 Stiftreihen</source>
        <translation>7 rows of pins</translation>
    </message>
    <message>
        <source> 8 Stiftreihen</source>
        <translation>8 rows of pins</translation>
    </message>
    <message>
        <source> 9 Stiftreihen</source>
        <translation>9 rows of pins</translation>
    </message>
    <message>
        <source>10 Stiftreihen</source>
        <translation>10 rows of pins</translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of repetitions </translation>
    </message>
    <message>
        <source>Anzahl der Wiederholungen</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit </source>
        <translation> Probability </translation>
    </message>
    <message>
        <source> Zeitverzögerung </source>
        <translation> Delay </translation>
    </message>
    <message>
        <source>Bild eines Nagelbretts</source>
        <translation>Picture of a Galton board</translation>
    </message>
    <message>
        <source>Startwerte</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Binomialkoeffizienten</source>
        <translation>Binomial coefficients</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Verzögerung %1</source>
        <translation>Delay %1</translation>
    </message>
</context>
<context>
    <name>GaltonWindow</name>
    <message>
        <source> Aktueller Versuch </source>
        <translation> Current trial </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit nach rechts </source>
        <translation> Probability to the right </translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of repetitions </translation>
    </message>
    <message>
        <source>Nagelbrett: noch keine Startwerte</source>
        <translation>Galton board: no settings yet</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>S&amp;imulation</source>
        <translation>S&amp;imulation</translation>
    </message>
    <message>
        <source>&amp;Kennzahlen</source>
        <translation>Summary s&amp;tatistics</translation>
    </message>
    <message>
        <source>Berechnung anhalten</source>
        <translation>Pause the calculation</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Nagelbrett–Simulation</source>
        <translation>Galton board simulation</translation>
    </message>
    <message>
        <source>Nagelbrett–Simulationen</source>
        <translation>Galton board simulations</translation>
    </message>
    <message>
        <source>Eine Kugel trifft auf %1 Stiftreihe und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch.</source>
        <translation>A ball meets %1 row of pins and is deflected to the right with p = %2. The number of steps to the right can take the values 0 – %1. A simulation repeats this %3 times.</translation>
    </message>
    <message>
        <source>Eine Kugel trifft auf %1 Stiftreihen und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch.</source>
        <translation>A ball meets %1 rows of pins and is deflected to the right with p = %2 each time. The number of steps to the right can take the values 0 – %1. A simulation repeats this %3 times.</translation>
    </message>
    <message>
        <source>Nagelbrett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <source>Galtonbrett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>%1 nach rechts</source>
        <translation>%1 to the right</translation>
    </message>
    <message>
        <source>Simulation beendet: %1 von %2 Kugeln</source>
        <translation>Simulation finished: %1 of %2 balls</translation>
    </message>
    <message>
        <source>Die Wahl des Kugelstroms gilt nur bis zum Ende dieser Sitzung: Die Einstellungsdatei „%1“ lässt sich nicht lesen.</source>
        <translation>The choice of the ball stream applies to this session only: the settings file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Wahl des Kugelstroms gilt nur bis zum Ende dieser Sitzung: Die Einstellungsdatei „%1“ lässt sich nicht schreiben.</source>
        <translation>The choice of the ball stream applies to this session only: the settings file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>&amp;Kugelstrom</source>
        <translation>&amp;Ball stream</translation>
    </message>
    <message>
        <source>Die Kugeln fallen in einem steten Strom, viele zugleich; + und − ändern die Rate.</source>
        <translation>The balls fall in a steady stream, many at once; + and − change the rate.</translation>
    </message>
    <message>
        <source>Mehr Kugeln pro Sekunde</source>
        <translation>More balls per second</translation>
    </message>
    <message>
        <source>Weniger Kugeln pro Sekunde</source>
        <translation>Fewer balls per second</translation>
    </message>
    <message>
        <source> Aktueller Versuch – %1 Kugeln/s </source>
        <translation> Current trial – %1 balls/s </translation>
    </message>
    <message>
        <source>Kugelstrom mit %1 Kugeln pro Sekunde; die Tasten + und − ändern die Rate.</source>
        <translation>Ball stream at %1 balls per second; the keys + and − change the rate.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zenoval – Hilfe</source>
        <translation>Zenoval – Help</translation>
    </message>
    <message>
        <source>◀ &amp;Zurück</source>
        <translation>◀ &amp;Back</translation>
    </message>
    <message>
        <source>Zurück (Alt+Links)</source>
        <translation>Back (Alt+Left)</translation>
    </message>
    <message>
        <source>&amp;Vor ▶</source>
        <translation>&amp;Forward ▶</translation>
    </message>
    <message>
        <source>Vor (Alt+Rechts)</source>
        <translation>Forward (Alt+Right)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Hilfe&lt;/h2&gt;&lt;p&gt;Zum Hilfekontext %1 gibt es kein Thema.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;There is no topic for the help context %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>:/help/%1.html</source>
        <comment>the topic files of this language</comment>
        <translation>:/help/en/%1.html</translation>
    </message>
    <message>
        <source>&amp;Tastaturhilfe</source>
        <translation>&amp;Keyboard help</translation>
    </message>
    <message>
        <source>Tastaturhilfe (Umschalt+F1)</source>
        <translation>Keyboard help (Shift+F1)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Symbol von Zenoval</source>
        <translation>Zenoval icon</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>Das Bild ist für eine JPEG-Datei zu groß (höchstens %1 Pixel je Seite).</source>
        <translation>The picture is too large for a JPEG file (at most %1 pixels per side).</translation>
    </message>
    <message>
        <source>Die JPEG-Bibliothek meldet einen unerwarteten Fehler (JPEG-Fehler %1).</source>
        <translation>The JPEG library reports an unexpected error (JPEG error %1).</translation>
    </message>
    <message>
        <source>Das Bild ist leer.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.
%2</source>
        <translation>The file “%1” could not be written.
%2</translation>
    </message>
</context>
<context>
    <name>KeyFiguresDialog</name>
    <message>
        <source>Kennzahlen von Zenoval</source>
        <translation>Zenoval summary statistics</translation>
    </message>
    <message>
        <source> Häufigkeitsverteilung </source>
        <translation> Frequency distribution </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeitsverteilung </source>
        <translation> Probability distribution </translation>
    </message>
    <message>
        <source>&amp;Erklärung</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>KeyFiguresDraw</name>
    <message>
        <source>Mittelwert ( x )</source>
        <translation>Mean ( x )</translation>
    </message>
    <message>
        <source>Empirische Varianz ( s^2 )</source>
        <translation>Empirical variance ( s^2 )</translation>
    </message>
    <message>
        <source>Empirische Standardabweichung ( s )</source>
        <translation>Empirical standard deviation ( s )</translation>
    </message>
    <message>
        <source>Erwartungswert ( !m )</source>
        <translation>Expected value ( !m )</translation>
    </message>
    <message>
        <source>Varianz ( !s^2 )</source>
        <translation>Variance ( !s^2 )</translation>
    </message>
    <message>
        <source>Standardabweichung ( !s )</source>
        <translation>Standard deviation ( !s )</translation>
    </message>
    <message>
        <source>Mittelwert x̄ = %1; empirische Varianz s² = %2; empirische Standardabweichung s = %3</source>
        <translation>Mean x̄ = %1; empirical variance s² (divided by N) = %2; empirical standard deviation s = %3</translation>
    </message>
    <message>
        <source>Erwartungswert μ = %1; Varianz σ² = %2; Standardabweichung σ = %3</source>
        <translation>Expected value μ = %1; variance σ² = %2; standard deviation σ = %3</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>Copyright © 2026 Die Zenoval-Entwickler</source>
        <translation>Copyright © 2026 The Zenoval developers</translation>
    </message>
    <message>
        <source>Zenoval ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later); es wird ohne jede Gewährleistung bereitgestellt.</source>
        <translation>Zenoval is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later); it comes without any warranty.</translation>
    </message>
</context>
<context>
    <name>ModuleWindow</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Formular</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zwischenablage</source>
        <translation>&amp;Clipboard</translation>
    </message>
    <message>
        <source>&amp;JPG-Datei</source>
        <translation>&amp;JPG file</translation>
    </message>
    <message>
        <source>P&amp;DF-Datei</source>
        <translation>P&amp;DF file</translation>
    </message>
    <message>
        <source>&amp;SVG-Datei</source>
        <translation>&amp;SVG file</translation>
    </message>
    <message>
        <source>&amp;PNG-Datei</source>
        <translation>&amp;PNG file</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Tabelle (CSV)</source>
        <translation>&amp;Table (CSV)</translation>
    </message>
    <message>
        <source>&amp;Erklärung (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>S&amp;ave</translation>
    </message>
    <message>
        <source>nur &amp;Grafik …</source>
        <translation>&amp;Graph alone …</translation>
    </message>
    <message>
        <source>%1 Grafik.png</source>
        <translation>%1 graph.png</translation>
    </message>
    <message>
        <source>&amp;Graustufen für Dateien und Druck</source>
        <translation>&amp;Greyscale for files and printing</translation>
    </message>
</context>
<context>
    <name>NormalDialog</name>
    <message>
        <source>Linke Grenze</source>
        <translation>Left bound k₁</translation>
    </message>
    <message>
        <source>Rechte Grenze</source>
        <translation>Right bound k₂</translation>
    </message>
    <message>
        <source>Linke Grenze</source>
        <comment>the only bound</comment>
        <translation>Bound k</translation>
    </message>
</context>
<context>
    <name>NormalDraw</name>
    <message>
        <source>z–Skala</source>
        <translation>z scale</translation>
    </message>
    <message>
        <source>k–Skala</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>Ist H eine binomialverteilte Zufallsvariable mit den Parametern n und p, dann ist H für große n annähernd normalverteilt mit den</source>
        <translation>If X is a binomially distributed random variable with parameters n and p, then for large n X is approximately</translation>
    </message>
    <message>
        <source>Parametern ~m und ~s.</source>
        <translation>normally distributed with parameters ~m and ~s.</translation>
    </message>
    <message>
        <source>Standardnormalverteilung als Näherung der Binomialverteilung n = %1, p = %2; %3, %4</source>
        <translation>Standard normal distribution as an approximation of the binomial distribution n = %1, p = %2; %3, %4</translation>
    </message>
    <message>
        <source>; schraffiert: %1</source>
        <translation>; hatched: %1</translation>
    </message>
    <message>
        <source>, z von %1 bis %2</source>
        <translation>, z from %1 to %2</translation>
    </message>
    <message>
        <source>~s·P(H=k)</source>
        <translation>~s·P(X=k)</translation>
    </message>
</context>
<context>
    <name>NormalFigure</name>
    <message>
        <source>Normalverteilung n = %1, p = %2</source>
        <translation>Normal distribution n = %1, p = %2</translation>
    </message>
</context>
<context>
    <name>NormalModel</name>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Grenze 1</source>
        <translation>Bound 1</translation>
    </message>
    <message>
        <source>Grenze 2</source>
        <translation>Bound 2</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Normalverteilung</source>
        <translation>Normal distribution</translation>
    </message>
</context>
<context>
    <name>NormalWindow</name>
    <message>
        <source> Anzahl </source>
        <translation> Number of trials </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit </source>
        <translation> Probability </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeiten  </source>
        <translation> Probabilities  </translation>
    </message>
    <message>
        <source>&amp;Wahrscheinlichkeiten</source>
        <translation>&amp;Probabilities</translation>
    </message>
    <message>
        <source> Anzahl (10–1000) </source>
        <translation> Number of trials (10–1000) </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit (0,10–0,90) </source>
        <translation> Probability (0.10–0.90) </translation>
    </message>
    <message>
        <source>Normalverteilung</source>
        <translation>Normal distribution</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be made.</translation>
    </message>
    <message>
        <source>Die SVG-Grafik konnte nicht erzeugt werden.</source>
        <translation>The SVG picture could not be made.</translation>
    </message>
    <message>
        <source>Die PNG-Grafik konnte nicht erzeugt werden.</source>
        <translation>The PNG picture could not be made.</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht angesprochen werden.</source>
        <translation>The printer could not be reached.</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht abgeschlossen werden.</source>
        <translation>The printing could not be completed.</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation>JPEG picture (*.jpg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>PNG-Grafikdatei (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ProbabilityDialog</name>
    <message>
        <source>Berechnung von Wahrscheinlichkeiten</source>
        <translation>Calculation of probabilities</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ProbabilityEvents</name>
    <message>
        <source>Das Eingabefeld darf nicht leer sein.</source>
        <translation>The input field must not be empty.</translation>
    </message>
    <message>
        <source>Die untere Grenze ist nicht im erlaubten Bereich.</source>
        <translation>%1 must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>Die obere Grenze ist nicht im erlaubten Bereich.</source>
        <translation>%1 must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>P(H ~£ k)</source>
        <translation>P(X ~£ k)</translation>
    </message>
    <message>
        <source>P(H ~³ k)</source>
        <translation>P(X ~³ k)</translation>
    </message>
    <message>
        <source>P(k!1 ~£ H ~£ k!2)</source>
        <translation>P(k!1 ~£ X ~£ k!2)</translation>
    </message>
    <message>
        <source>P(H ~£ ~m – ~s)</source>
        <translation>P(X ~£ ~m – ~s)</translation>
    </message>
    <message>
        <source>P(H ~£ ~m + ~s)</source>
        <translation>P(X ~£ ~m + ~s)</translation>
    </message>
    <message>
        <source>P(~m – ~s ~£ H ~£ ~m + ~s)</source>
        <translation>P(~m – ~s ~£ X ~£ ~m + ~s)</translation>
    </message>
    <message>
        <source>P(~m – 2·~s ~£ H ~£ ~m + 2·~s)</source>
        <translation>P(~m – 2·~s ~£ X ~£ ~m + 2·~s)</translation>
    </message>
    <message>
        <source>P(~m – 3·~s ~£ H ~£ ~m + 3·~s)</source>
        <translation>P(~m – 3·~s ~£ X ~£ ~m + 3·~s)</translation>
    </message>
    <message>
        <source>P(H ~£ %1)</source>
        <translation>P(X ~£ %1)</translation>
    </message>
    <message>
        <source>P(H ~³ %1)</source>
        <translation>P(X ~³ %1)</translation>
    </message>
    <message>
        <source>P(%1 ~£ H ~£ %2)</source>
        <translation>P(%1 ~£ X ~£ %2)</translation>
    </message>
</context>
<context>
    <name>ProbabilityEvents.NoRoomAbove</name>
    <message>
        <source>Die obere Grenze ist nicht im erlaubten Bereich.</source>
        <translation>%1 must be above %2 = %3, and %3 is already the largest value n: choose a smaller %2.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>Der hohe Kontrast gilt nur bis zum Ende dieser Sitzung.</source>
        <translation>The high contrast applies only until the end of this session.</translation>
    </message>
    <message>
        <source>Der normale Kontrast gilt nur bis zum Ende dieser Sitzung.</source>
        <translation>The normal contrast applies only until the end of this session.</translation>
    </message>
    <message>
        <source>Die Wahl konnte nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht lesen.</source>
        <translation>The choice could not be saved: the settings file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Wahl konnte nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht schreiben.</source>
        <translation>The choice could not be saved: the settings file “%1” cannot be written.</translation>
    </message>
</context>
<context>
    <name>Repetitions</name>
    <message>
        <source>Das Eingabefeld darf nicht leer sein.</source>
        <translation>The input field must not be empty.</translation>
    </message>
    <message>
        <source>Die Anzahl der Versuche ist nicht im erlaubten Bereich.</source>
        <translation>The number of repetitions must be a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Berechnung anhalten (Abbruch mit ESC)</source>
        <translation>Pause the calculation (stop with ESC)</translation>
    </message>
    <message>
        <source>Berechnung fortsetzen (Abbruch mit ESC)</source>
        <translation>Resume the calculation (stop with ESC)</translation>
    </message>
</context>
<context>
    <name>RunExport</name>
    <message>
        <source>Das Fenster kann nichts speichern.</source>
        <translation>The window cannot save anything.</translation>
    </message>
    <message>
        <source>Das Fenster zeigt keine Tabelle.</source>
        <translation>The window shows no table.</translation>
    </message>
    <message>
        <source>n = %1, p = %2</source>
        <translation>n = %1, p = %2</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>zenoval: Liste %1, Zeile %2: Ein Anführungszeichen ist nicht geschlossen.</source>
        <translation>zenoval: list %1, line %2: A quotation mark is not closed.</translation>
    </message>
    <message>
        <source>zenoval: Liste %1, Zeile %2: %3</source>
        <translation>zenoval: list %1, line %2: %3</translation>
    </message>
    <message>
        <source>zenoval: Liste %1, Zeile %2: Auf ein Blatt passen höchstens %3 Abbildungen.</source>
        <translation>zenoval: list %1, line %2: At most %3 figures fit on one sheet.</translation>
    </message>
    <message>
        <source>zenoval: Die Liste %1 enthält keine Abbildung.</source>
        <translation>zenoval: The list %1 holds no figure.</translation>
    </message>
    <message>
        <source>zenoval: Die Liste %1 lässt sich nicht lesen.</source>
        <translation>zenoval: The list %1 cannot be read.</translation>
    </message>
    <message>
        <source>zenoval: Liste %1, Zeile %2: Die Tabelle passt nicht unter die Abbildung; --k-von und --k-bis kürzen sie, weniger Abbildungen geben ihr mehr Platz.</source>
        <translation>zenoval: list %1, line %2: The table does not fit under the figure; --k-from and --k-to shorten it, fewer figures give it more room.</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be made.</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>Abb. %1</source>
        <translation>Fig. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>zenoval: %1: Der Titel ist länger als zwei Zeilen des Blatts.</source>
        <translation>zenoval: %1: The title is longer than two lines of the sheet.</translation>
    </message>
    <message>
        <source> – Lösungen</source>
        <translation> – solutions</translation>
    </message>
</context>
<context>
    <name>StartPaint</name>
    <message>
        <source>Wahrscheinlichkeitsrechnung</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Binomial– und Normalverteilung</source>
        <translation>Binomial and normal distribution</translation>
    </message>
    <message>
        <source>k–Skala</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>z–Skala</source>
        <translation>z scale</translation>
    </message>
    <message>
        <source>Bild: Binomialverteilung und Normalverteilung</source>
        <translation>Picture: binomial distribution and normal distribution</translation>
    </message>
    <message>
        <source>Säulendiagramm von σ·P(H = k) der Binomialverteilung mit n = 50 und p = 0,5 für k von 10 bis 40, darüber die Glockenkurve der Standardnormalverteilung; darunter die k-Skala mit μ ± 1σ, 2σ, 3σ und die z-Skala von –3 bis 3.</source>
        <translation>Bar chart of σ·P(X = k) of the binomial distribution with n = 50 and p = 0.5 for k from 10 to 40, above it the bell curve of the standard normal distribution; below it the k scale with μ ± 1σ, 2σ, 3σ and the z scale from –3 to 3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>~s·P(H=k)</source>
        <translation>~s·P(X=k)</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung. Freie Software.</source>
        <translation>Zenoval – a teaching program for probability. Free software.</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Glücksrad</source>
        <translation>&amp;Wheel of fortune</translation>
    </message>
    <message>
        <source>&amp;Nagelbrett</source>
        <translation>&amp;Galton board</translation>
    </message>
    <message>
        <source>B&amp;inomialverteilung</source>
        <translation>B&amp;inomial distribution</translation>
    </message>
    <message>
        <source>&amp;Übergang</source>
        <translation>&amp;Transition</translation>
    </message>
    <message>
        <source>N&amp;ormalverteilung</source>
        <translation>N&amp;ormal distribution</translation>
    </message>
    <message>
        <source>&amp;Erklärung (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>Über &amp;Zenoval</source>
        <translation>About &amp;Zenoval</translation>
    </message>
    <message>
        <source>O&amp;ptionen</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Über Zenoval</source>
        <translation>About Zenoval</translation>
    </message>
    <message>
        <source>Hoher &amp;Kontrast</source>
        <translation>High &amp;contrast</translation>
    </message>
    <message>
        <source>&amp;Tastaturhilfe</source>
        <translation>&amp;Keyboard help</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zenoval %1&lt;/h3&gt;&lt;p&gt;Ein Lehrprogramm zur Wahrscheinlichkeitsrechnung: Glücksrad, Nagelbrett, Binomial- und Normalverteilung.&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;Lizenz: GNU GPL Version 3 oder später. %3&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %4, ausgeführt mit Qt %5.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zenoval %1&lt;/h3&gt;&lt;p&gt;A teaching program for probability: wheel of fortune, Galton board, binomial and normal distribution.&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;Licence: GNU GPL version 3 or later. %3&lt;/p&gt;&lt;p&gt;Built with Qt %4, running on Qt %5.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TransitionDraw</name>
    <message>
        <source>k–Skala</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>z–Skala</source>
        <translation>z scale</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeiten können in Histogrammen durch Flächeninhalte dargestellt werden. Auf der Zahlengeraden werden Intervalle</source>
        <translation>Probabilities can be shown in histograms as areas. On the number line, intervals</translation>
    </message>
    <message>
        <source>(Klassen) der Länge 1 gezeichnet, deren Mittelpunkte den ganzen Zahlen entsprechen.</source>
        <translation>(classes) of length 1 are drawn whose midpoints are the whole numbers.</translation>
    </message>
    <message>
        <source>Um diese Histogramme besser miteinander vergleichen zu können, werden sie über eine neue gemeinsame z–Skala gezeichnet.</source>
        <translation>To compare these histograms more easily, they are drawn over a new common z scale.</translation>
    </message>
    <message>
        <source>Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala.</source>
        <translation>The point 0 of the z scale lies above the point ~m of the k scale.</translation>
    </message>
    <message>
        <source>Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala. Der Punkt –1 der z–Skala liegt über dem Punkt ~m–~s der k–Skala.</source>
        <translation>The point 0 of the z scale lies above the point ~m of the k scale. The point –1 of the z scale lies above the point ~m–~s of the k scale.</translation>
    </message>
    <message>
        <source>Der Punkt 1 der z–Skala liegt über dem Punkt ~m+~s der k–Skala.</source>
        <translation>The point 1 of the z scale lies above the point ~m+~s of the k scale.</translation>
    </message>
    <message>
        <source>~m fixiert</source>
        <translation>Centred at ~m</translation>
    </message>
    <message>
        <source>~m und ~s fixiert</source>
        <translation>Standardised</translation>
    </message>
    <message>
        <source>über der k-Skala</source>
        <translation>over the k scale</translation>
    </message>
    <message>
        <source>über der z-Skala, μ fixiert</source>
        <translation>over the z scale, centred at μ</translation>
    </message>
    <message>
        <source>über der z-Skala, μ und σ fixiert</source>
        <translation>over the z scale, standardised</translation>
    </message>
    <message>
        <source>Histogramm der Binomialverteilung n = %1, p = %2 %3; %4, %5</source>
        <translation>Histogram of the binomial distribution n = %1, p = %2 %3; %4, %5</translation>
    </message>
    <message>
        <source>; mit Normalverteilungskurve</source>
        <translation>; with normal distribution curve</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>P(H=k)</source>
        <translation>P(X=k)</translation>
    </message>
    <message>
        <source>~s·P(H=k)</source>
        <translation>~s·P(X=k)</translation>
    </message>
</context>
<context>
    <name>TransitionFigure</name>
    <message>
        <source>μ fixiert</source>
        <translation>centred at μ</translation>
    </message>
    <message>
        <source>μ und σ fixiert</source>
        <translation>standardised</translation>
    </message>
    <message>
        <source>k-Skala</source>
        <translation>k scale</translation>
    </message>
    <message>
        <source>Übergang zur Normalverteilung n = %1, p = %2, %3</source>
        <translation>Transition to the normal distribution n = %1, p = %2, %3</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Übergang Binomial- zur Normalverteilung</source>
        <translation>Transition from the binomial to the normal distribution</translation>
    </message>
    <message>
        <source>P(H = k)</source>
        <translation>P(X = k)</translation>
    </message>
    <message>
        <source>σ·P(H = k)</source>
        <translation>σ·P(X = k)</translation>
    </message>
    <message>
        <source>P(H ≤ k)</source>
        <translation>P(X ≤ k)</translation>
    </message>
    <message>
        <source>P(H ≥ k)</source>
        <translation>P(X ≥ k)</translation>
    </message>
</context>
<context>
    <name>TransitionWindow</name>
    <message>
        <source>Von der Binomialverteilung zur Normalverteilung</source>
        <translation>From the binomial distribution to the normal distribution</translation>
    </message>
    <message>
        <source> Anzahl </source>
        <translation> Number of trials </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit </source>
        <translation> Probability </translation>
    </message>
    <message>
        <source> Verteilung </source>
        <translation> Distribution </translation>
    </message>
    <message>
        <source>&amp;Verteilungskurve zeichnen</source>
        <translation>Draw distribution &amp;curve</translation>
    </message>
    <message>
        <source>Verteilungskurve zeichnen</source>
        <translation>Draw distribution curve</translation>
    </message>
    <message>
        <source> Anzahl (30–100) </source>
        <translation> Number of trials (30–100) </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit (0,30–0,70) </source>
        <translation> Probability (0.30–0.70) </translation>
    </message>
    <message>
        <source>Verteilungskurve löschen</source>
        <translation>Remove distribution curve</translation>
    </message>
</context>
<context>
    <name>WheelDraw</name>
    <message>
        <source>Ausfall (k)</source>
        <translation>Result (k)</translation>
    </message>
    <message>
        <source>rel.H. (h)</source>
        <translation>Rel. freq.</translation>
    </message>
    <message>
        <source>Tabelle für n = %1 Drehungen, Winkel %2°</source>
        <translation>Table for n = %1 spins, angle %2°</translation>
    </message>
    <message>
        <source>nach %1 von %2 Wiederholungen</source>
        <translation>after %1 of %2 repetitions</translation>
    </message>
    <message>
        <source>Summe: H = %1, h = %2</source>
        <translation>Total: frequency %1, relative frequency %2</translation>
    </message>
    <message>
        <source>Säulendiagramm der Häufigkeiten H für k = 0 bis %1, Achse bis %2</source>
        <translation>Bar chart of the frequencies for k = 0 to %1, axis up to %2</translation>
    </message>
    <message>
        <source>; noch keine Ergebnisse</source>
        <translation>; no results yet</translation>
    </message>
    <message>
        <source>; höchste Säule bei k = %1 mit H = %2</source>
        <translation>; highest bar at k = %1 with frequency %2</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>; mit Kurve der Normalverteilung</source>
        <translation>; with the normal distribution curve</translation>
    </message>
    <message>
        <source>H = k</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>P(H = k)</source>
        <translation>P(X = k)</translation>
    </message>
    <message>
        <source>H = %1, h = %2, </source>
        <translation>frequency %1, relative frequency %2, </translation>
    </message>
    <message>
        <source>P(H = k) = %1</source>
        <translation>P(X = k) = %1</translation>
    </message>
</context>
<context>
    <name>WheelFigure</name>
    <message>
        <source>Glücksrad mit Trefferwinkel %1°: %2 Drehungen, %3 Wiederholungen</source>
        <translation>Wheel of fortune with success angle %1°: %2 spins, %3 repetitions</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Glücksrad</source>
        <translation>Wheel of fortune</translation>
    </message>
    <message>
        <source>Winkel Treffer in Grad</source>
        <translation>Success angle in degrees</translation>
    </message>
    <message>
        <source>Winkel Niete in Grad</source>
        <translation>Failure angle in degrees</translation>
    </message>
    <message>
        <source>Drehungen n</source>
        <translation>Spins n</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>H(k)</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>h(k) in %</source>
        <translation>Relative frequency in %</translation>
    </message>
    <message>
        <source>P(H = k) in %</source>
        <translation>P(X = k) in %</translation>
    </message>
</context>
<context>
    <name>WheelStartDialog</name>
    <message>
        <source>%1 Grad</source>
        <translation>%1 degrees</translation>
    </message>
    <message>
        <source>n·p bzw. n·(1–p) ist nicht größer als 5</source>
        <translation>n·p or n·(1–p) is not greater than 5</translation>
    </message>
    <message>
        <source> Winkel für den Sektor 1 </source>
        <translation> Angle of sector 1 </translation>
    </message>
    <message>
        <source> Winkel für den Sektor 2 </source>
        <translation> Angle of sector 2 </translation>
    </message>
    <message>
        <source> Anzahl der Drehungen </source>
        <translation> Number of spins </translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of repetitions </translation>
    </message>
    <message>
        <source>Anzahl der Wiederholungen</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source> Zeitverzögerung </source>
        <translation> Delay </translation>
    </message>
    <message>
        <source> Treffer </source>
        <translation> Probability </translation>
    </message>
    <message>
        <source> Verteilung </source>
        <translation> Normal curve </translation>
    </message>
    <message>
        <source> Keine Verteilung </source>
        <translation> No normal curve </translation>
    </message>
    <message>
        <source>Verteilung ein/aus</source>
        <translation>Show normal curve</translation>
    </message>
    <message>
        <source>Glücksrad: Sektor 1 %1, Sektor 2 %2</source>
        <translation>Wheel of fortune: sector 1 %1, sector 2 %2</translation>
    </message>
    <message>
        <source>Startwerte</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ein/aus</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Verzögerung %1</source>
        <translation>Delay %1</translation>
    </message>
</context>
<context>
    <name>WheelWindow</name>
    <message>
        <source>Glücksrad</source>
        <translation>Wheel of fortune</translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit für Treffer </source>
        <translation> Probability of success </translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of repetitions </translation>
    </message>
    <message>
        <source>Tabelle: noch keine Startwerte</source>
        <translation>Table: no settings yet</translation>
    </message>
    <message>
        <source>Säulendiagramm: noch keine Startwerte</source>
        <translation>Bar chart: no settings yet</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>S&amp;imulation</source>
        <translation>S&amp;imulation</translation>
    </message>
    <message>
        <source>&amp;Kennzahlen</source>
        <translation>Summary s&amp;tatistics</translation>
    </message>
    <message>
        <source>Berechnung anhalten</source>
        <translation>Pause the calculation</translation>
    </message>
    <message>
        <source>Glücksrad–Simulationen</source>
        <translation>Wheel of fortune simulations</translation>
    </message>
    <message>
        <source>Ein Glücksrad wird %1 mal gedreht. Die Anzahl der erhaltenen Treffer kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt den Vorgang des Drehens des Glücksrades %2 mal durch.</source>
        <translation>A wheel of fortune is spun %1 times. The number of successes can take the values 0 – %1. A simulation repeats spinning the wheel %2 times.</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Simulation beendet: %1 von %2 Wiederholungen</source>
        <translation>Simulation finished: %1 of %2 repetitions</translation>
    </message>
    <message>
        <source>nur T&amp;abelle …</source>
        <translation>T&amp;able alone …</translation>
    </message>
    <message>
        <source>%1 Tabelle.png</source>
        <translation>%1 table.png</translation>
    </message>
    <message>
        <source>H(k)</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>h(k)</source>
        <translation>Relative frequency</translation>
    </message>
    <message>
        <source>P(H = k)</source>
        <translation>P(X = k)</translation>
    </message>
    <message>
        <source>Tabelle für n = %1 Drehungen, Winkel %2°, %3 Wiederholungen</source>
        <translation>Table for n = %1 spins, angle %2°, %3 repetitions</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>noch keine Wahrscheinlichkeit berechnet</source>
        <translation>no probability calculated yet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zenoval: Keine Schrift „Arial“ oder „Liberation Sans“ gefunden (Paket fonts-liberation2): Texte fehlen in den Bildern oder erscheinen in einer anderen Schrift.
</source>
        <translation>zenoval: No font “Arial” or “Liberation Sans” found (package fonts-liberation2): texts are missing in the pictures or appear in another font.
</translation>
    </message>
    <message>
        <source>zenoval: Die Ausgabe konnte nicht geschrieben werden: %1
</source>
        <translation>zenoval: The output could not be written: %1
</translation>
    </message>
</context>
</TS>
