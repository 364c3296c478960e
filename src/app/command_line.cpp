/*
 * Turns the program's arguments into the search box's starting text, or into a request to print
 * usage or version text instead, and supplies both texts. commandLineText and commandLineRequest
 * read the same argv independently, so a caller decides from the request whether the joined text
 * is used at all.
 */
#include "app/command_line.h"

#include <cstring>

namespace orbisco {

QString commandLineText(int argc, const char *const *argv)
{
    QString text;
    // Starts at 1 to skip the program's name; with no arguments the text is empty. Example:
    // {"orbisco", "fr", "15"} gives "fr 15".
    for (int i = 1; i < argc; ++i) {
        // The blank goes only before the second and later arguments, so there is none at either
        // end; an empty argument still adds its blank, so {"orbisco", "a", ""} gives "a ".
        if (i > 1)
            text += u' ';
        // The bytes are decoded in the locale's 8-bit encoding.
        text += QString::fromLocal8Bit(argv[i]);
    }
    return text;
}

CommandLineRequest commandLineRequest(int argc, const char *const *argv)
{
    // An option counts only as the sole argument: "--help ger" is search text, as is a null first
    // argument.
    if (argc != 2 || !argv[1])
        return CommandLineRequest::Search;
    // An exact comparison, so "--HELP" or "--help=1" stays search text.
    const auto is = [only = argv[1]](const char *option) { return std::strcmp(only, option) == 0; };
    if (is("--help") || is("-h"))
        return CommandLineRequest::Usage;
    if (is("--version") || is("-v"))
        return CommandLineRequest::Version;
    return CommandLineRequest::Search;
}

QString usageText()
{
    return QStringLiteral(
        "Aufruf: orbisco [SUCHTEXT ...]\n"
        "        orbisco --help | -h | --version | -v\n"
        "\n"
        "Orbisco zeigt zu einem Land Sprachen, Zeitzone, Währung, Alpha-Code und Hauptstadt\n"
        "und markiert seine Zeitzone auf einer Weltkarte.\n"
        "\n"
        "Argumente:\n"
        "  SUCHTEXT ...   Alle Argumente, durch je ein Leerzeichen verbunden, sind der\n"
        "                 Anfangstext des Suchfelds, genau wie angegeben (orbisco ger).\n"
        "                 Datum und Uhrzeit liest es, wo die Suche nichts findet (fr 15,\n"
        "                 morgen 9 Chicago, 24.12. 18 Uhr hier).\n"
        "  --help, -h     Zeigt diese Hilfe und endet, wenn es das einzige Argument ist.\n"
        "  --version, -v  Zeigt die Version und endet, wenn es das einzige Argument ist.\n"
        "\n"
        "Tasten:\n"
        "  Esc            beendet das Programm, in jedem Feld.\n"
        "  Eingabe        übernimmt im Suchfeld den ersten Vorschlag oder die erste Zeit, wenn\n"
        "                 die Suche nichts findet.\n"
        "  Tab            wechselt zwischen Suchfeld, Liste, Anzeigen, Karte und Ortszeit.\n"
        "  Bild auf, Bild ab\n"
        "                 zeigen auf der Karte und in der Ortszeit die Zeit eine Stunde\n"
        "                 später oder früher, mit Umschalt einen Tag; bis zu einem Jahr. Das\n"
        "                 Mausrad über der Karte tut dasselbe.\n"
        "  J              zeigt wieder die Zeit jetzt, ebenso ein Klick auf die Ortszeit.\n"
        "  P              öffnet auf der Karte und in der Ortszeit den Zeitplaner.\n"
        "  Links, Rechts, Pos1, Ende\n"
        "                 wählen auf der Karte eine Zeitzone; Leertaste oder Eingabe listet\n"
        "                 ihre Länder.\n"
        "\n"
        "Umgebungsvariablen (Qt liest sie beim Start; Optionen für Qt auf der Befehlszeile\n"
        "gibt es nicht, denn jedes Argument ist Suchtext):\n"
        "  QT_QPA_PLATFORM       die Plattform: xcb (X11), wayland oder offscreen\n"
        "  QT_SCALE_FACTOR       vergrößert das Fenster, zum Beispiel 2\n"
        "  QT_QPA_PLATFORMTHEME  das Plattform-Thema, zum Beispiel qt6ct\n"
        "  QT_STYLE_OVERRIDE     der Stil der Bedienelemente, zum Beispiel Fusion\n"
        "  DISPLAY, WAYLAND_DISPLAY\n"
        "                        der Bildschirm, auf dem das Fenster erscheint\n");
}

QString versionText()
{
    // ORBISCO_VERSION must expand to a string literal for this concatenation to compile.
    return QStringLiteral("Orbisco " ORBISCO_VERSION "\n");
}

} // namespace orbisco
