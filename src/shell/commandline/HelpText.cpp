/*
 * Supplies the usage text, the version and licence notice, and the bare version number to whoever
 * prints them. The two long texts are fetched through Tr at the moment of the call, so the
 * program's language has to be settled before that; the string handed back is finished and does
 * not follow a later change. The number comes from one macro, which the notice and ProgramVersion
 * share. Nothing is printed and no state is kept here.
 */
#include "HelpText.h"

#include "toolkit/Language.h"

#ifndef ZENOVAL_VERSION
#define ZENOVAL_VERSION "4.0"
#endif

namespace zenoval {


// Written by hand and not built from the option table in Options.cpp, so a new option or a changed
// range has to be entered here as well. The limit under --dpi repeats MaxFigurePixels of
// ExportValues.h in the same way: 100,000,000 pixels of four bytes each make the 400 MB.
std::string HelpText() {
    // The literals are joined into one string, and this German text is also the id its translation
    // is found by. Changing a single space therefore makes a new id for the whole help, and the
    // translation has to be brought in line. QT_TRANSLATE_NOOP leaves the text as it is and marks
    // it for Qt's translation tools. The line breaks and the indent of 17 characters before the
    // descriptions belong to the text. The escaped backslash in the examples prints as one at the
    // line's end, where a shell reads the command on.
    return Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Aufruf: zenoval [OPTION]...\n"
           "       zenoval --modul MODUL [WERTE] [--seed N] --export DATEI\n"
           "Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung.\n"
           "\n"
           "Optionen:\n"
           "  --modul MODUL  öffnet nach dem Start das Modul, wie sein Menübefehl:\n"
           "                 gluecksrad, nagelbrett, binomial, uebergang oder normal\n"
           "  --seed N       die Simulationen ziehen aus einem Zufallsgenerator mit dem\n"
           "                 Startwert N (ganze Zahl ab 0) statt der Uhrzeit: gleiche\n"
           "                 Eingaben geben denselben Ablauf\n"
           "  --zoom F       vergrößert alle Fenster um den Faktor F (1 bis 3, z. B. 1,5),\n"
           "                 etwa für einen Beamer; --zoom passend wählt den größten\n"
           "                 Faktor, bei dem jedes Fenster ganz auf den Bildschirm passt\n"
           "  --sprache SPRACHE\n"
           "                 de (Deutsch) oder en (Englisch), auch --language; sonst gilt\n"
           "                 die im Startfenster gewählte Sprache, dann die der Umgebung\n"
           "                 (LANG)\n"
           "  --kontrast     zeichnet Texte und Linien in hohem Kontrast (mindestens 7:1),\n"
           "                 auch in den mit --export geschriebenen Bildern\n"
           "  --strom        das Nagelbrett lässt seine Kugeln als Strom fallen, viele\n"
           "                 zugleich (auch im Menü „Formular“; + und − ändern die Rate)\n"
           "  --export DATEI schreibt das Bild oder die Tabelle des Moduls ohne Fenster in\n"
           "                 DATEI; das Format folgt der Endung: .pdf, .svg, .png, .jpg\n"
           "                 oder .csv\n"
           "  --nur-grafik   schreibt mit --export nur die Grafik des Moduls mit Achsen,\n"
           "                 Beschriftung und Ergebnis, ohne Bedienelemente\n"
           "  --breite L, --hoehe L\n"
           "                 Größe der Grafik (mit --nur-grafik): L in cm, mm oder px,\n"
           "                 z. B. 12cm; mit nur einer bleibt das Seitenverhältnis\n"
           "  --dpi D        Auflösung von PNG und JPEG (30 bis 1200; sonst 96);\n"
           "                 höchstens 100 Megapixel (400 MB für das Bild im Speicher)\n"
           "  --k-von K, --k-bis K\n"
           "                 zeigt nur diesen Teil der k-Achse (binomial und uebergang\n"
           "                 in Ansicht 1, mit --nur-grafik; 0 bis n, min. 4 Schritte)\n"
           "  --teil T       beim Glücksrad mit --nur-grafik: diagramm (sonst) oder\n"
           "                 tabelle\n"
           "  --liste DATEI --blatt BLATT.pdf [--titel TEXT]\n"
           "                 setzt bis zu 6 Abbildungen mit Unterschrift auf ein A4-Blatt:\n"
           "                 jede Zeile der DATEI hält die Werte einer Abbildung wie hier\n"
           "                 ohne --export, dazu wahlweise --tabelle (ihre Zahlen darunter)\n"
           "  -h, --help     zeigt diese Hilfe und endet\n"
           "  -V, -v, --version\n"
           "                 zeigt die Version und endet\n"
           "  -style S, -platform P, -reverse und die übrigen Optionen von Qt gelten auch\n"
           "\n"
           "Werte für --export (p mit Dezimalkomma oder -punkt, in Schritten von 0,01):\n"
           "  binomial    --n 20..100 --p 0,20..0,90 [--ereignis 1..8 --k1 K [--k2 K]]\n"
           "              [--kurve]\n"
           "  normal      --n 10..1000 --p 0,10..0,90 [--ereignis 1..8 --k1 K [--k2 K]]\n"
           "  uebergang   --n 30..100 --p 0,30..0,70 [--ansicht 1..3] [--kurve]\n"
           "  gluecksrad  --winkel 0..360 --drehungen 1..20 --wiederholungen 10..10000\n"
           "              [--kurve]\n"
           "  nagelbrett  --reihen 1..10 --p 0,01..0,99 --wiederholungen 10..10000\n"
           "              [--koeffizienten]\n"
           "  --ereignis 1 bis 3 brauchen die Grenze --k1 (3 auch --k2), 4 bis 8 nehmen\n"
           "  ihre Grenzen aus μ und σ; --seed gilt für gluecksrad und nagelbrett.\n"
           "\n"
           "Beispiele (je Modul ein Export):\n"
           "  zenoval --modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve \\\n"
           "          --export bild.pdf\n"
           "  zenoval --modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 \\\n"
           "          --export bild.svg\n"
           "  zenoval --modul uebergang --n 50 --p 0,5 --ansicht 3 --kurve \\\n"
           "          --export bild.png\n"
           "  zenoval --modul gluecksrad --winkel 120 --drehungen 15 \\\n"
           "          --wiederholungen 1000 --kurve --seed 7 --export tabelle.csv\n"
           "  zenoval --modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 \\\n"
           "          --koeffizienten --seed 7 --export bild.jpg\n"
           "Das Bild ist das des Modulfensters mit diesen Werten (bei den Simulationen\n"
           "nach dem ganzen Durchlauf), wie es sein Menü „Speichern“ schreibt.\n"
           "\n"
           "Ohne Optionen startet Zenoval mit dem Startfenster.\n"
           "Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler (kein Bildschirm, Datei nicht\n"
           "geschrieben), 2 bei einem fehlerhaften Aufruf.\n"));
}

// Points to a string literal, which stays valid for the whole run and must not be freed.
const char* ProgramVersion() { return ZENOVAL_VERSION; }

std::string VersionText() {
    // The version is filled in for %1, so the id stays the same when the number changes and its
    // translation still matches. A translation has to keep the %1, or it shows no number. With the
    // default macro the first line reads "Zenoval 4.0".
    return Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                               "Zenoval %1\n"
                               "Copyright (C) 2026 Die Zenoval-Entwickler\n"
                               "Lizenz: GNU GPL Version 3 oder später\n"
                               "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
                               "Es gibt KEINE GARANTIE, soweit das Gesetz es erlaubt.\n"),
             {ZENOVAL_VERSION});
}

}  // namespace zenoval
