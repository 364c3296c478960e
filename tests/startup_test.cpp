// What the person sees when the window first appears, with and without a command line, and the
// Escape key.
#include "form1_probe.h"

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QFile>

#include <vector>

using namespace orbisco;
using namespace Qt::StringLiterals;

// With no command line, the list shows all 243 index entries with the first one selected, and its
// details fill the fields.
TEST(Startup, ListsTheWholeIndexAndShowsTheFirstCountry)
{
    const auto form = loadedForm();
    EXPECT_EQ(form->List1.ListCount(), 243);
    EXPECT_EQ(form->List1.List(0), u"Afghanistan AF"_s);
    EXPECT_EQ(form->List1.ListIndex(), 0);
    EXPECT_EQ(form->CounterLabel.Caption(), u"(243)"_s);
    EXPECT_EQ(form->Text1.Text(), QString());
    // readOuts gathers the five detail fields of the selected country, here Afghanistan, in the
    // order they are compared.
    EXPECT_EQ(readOuts(*form),
              (QStringList{u"+04:30"_s, u"Afghan afghani (AFN)"_s,
                           u"Pashto, Dari, and some other languages"_s, u"AFG"_s, u"Kabul"_s}));
    // List1 matches TMplist entry for entry and in the same order, so startup neither sorts nor
    // rewrites the index.
    EXPECT_EQ(entries(form->List1), entries(form->TMplist)) << "index order, entries unchanged";
}

TEST(Startup, CommandLineFiltersAsIfTyped)
{
    // The command line acts as typed search text and is matched regardless of case. "ger" finds
    // the lower-case run inside "Algeria" and "Niger" as well as the capital G of "Germany",
    // giving four entries.
    const auto form = loadedForm(u"ger"_s);
    EXPECT_EQ(form->Text1.Text(), u"ger"_s) << "not upper-cased";
    EXPECT_EQ(entries(form->List1),
              (QStringList{u"Algeria DZ"_s, u"Germany DE"_s, u"Niger NE"_s, u"Nigeria NG"_s}));
    EXPECT_EQ(form->List1.ListIndex(), 0);
    // With the first match selected, the details follow Algeria, not the Afghanistan shown before
    // filtering.
    EXPECT_EQ(form->Text6.Text(), u"Algiers"_s);
    EXPECT_EQ(form->CounterLabel.Caption(), u"(4)"_s);
}

TEST(Startup, CommandLineOfTwoLettersIsACode)
{
    // Two letters match only the country code. "Sweden SE" contains "de" in its name, but only
    // "Germany DE" is listed.
    const auto form = loadedForm(u"de"_s);
    EXPECT_EQ(entries(form->List1), QStringList{u"Germany DE"_s});
    EXPECT_EQ(form->CounterLabel.Caption(), u"(1)"_s);
}

TEST(Startup, CommandLineMatchingNothingKeepsTheFirstCountryShown)
{
    // When nothing matches, the list is emptied, but the details of the entry selected at startup
    // stay in place.
    const auto form = loadedForm(u"xyz"_s);
    EXPECT_EQ(form->List1.ListCount(), 0);
    EXPECT_EQ(form->CounterLabel.Caption(), u"(0)"_s);
    EXPECT_EQ(form->Text5.Text(), u"AFG"_s);
}

TEST(Startup, CommandLineWordsAreOneQuery)
{
    // Each word arrives as its own argument, and commandLineText joins them with single blanks
    // into one query.
    const char *argv[] = {"orbisco", "united", "kingdom"};
    const auto form = loadedForm(commandLineText(3, argv));
    EXPECT_EQ(form->Text1.Text(), u"united kingdom"_s);
    EXPECT_EQ(entries(form->List1),
              (QStringList{u"United Kingdom (Great Britain) UK"_s,
                           u"United Kingdom (Great Britain) GB"_s}));
}

TEST(CommandLine, ArgumentsAreKeptExactly)
{
    const char *none[] = {"orbisco"};
    EXPECT_EQ(commandLineText(1, none), QString());
    // Trace: "\"ger\"" + " " + " cape  " + " " + "Brasília" gives two blanks before cape and three
    // after it.
    const char *quoted[] = {"orbisco", "\"ger\"", " cape  ", "Brasília"};
    EXPECT_EQ(commandLineText(4, quoted), u"\"ger\"  cape   Brasília"_s)
        << "quotes, blanks and case stay; arguments are joined by one blank";
    const char *empty[] = {"orbisco", "", ""};
    // Two empty arguments joined by one blank give exactly one blank, not an empty query.
    EXPECT_EQ(commandLineText(3, empty), u" "_s);
    // Bytes that are not valid UTF-8 become replacement characters, and the readable letters
    // around them are kept.
    const char *invalid[] = {"orbisco",
                             "g\xff\xfe"
                             "r"};
    const QString decoded = commandLineText(2, invalid);
    EXPECT_TRUE(decoded.startsWith(u'g') && decoded.endsWith(u'r'));
    EXPECT_TRUE(decoded.contains(QChar::ReplacementCharacter));
}

TEST(CommandLine, OnlyALoneOptionAsksForUsageOrVersion)
{
    using enum CommandLineRequest;
    // The lambda puts the program name first as argv[0], so each case lists only the user's
    // arguments.
    const auto request = [](std::vector<const char *> arguments) {
        arguments.insert(arguments.begin(), "orbisco");
        return commandLineRequest(int(arguments.size()), arguments.data());
    };
    EXPECT_EQ(request({"--help"}), Usage);
    EXPECT_EQ(request({"-h"}), Usage);
    EXPECT_EQ(request({"--version"}), Version);
    EXPECT_EQ(request({"-v"}), Version);
    // Anything else is search text, as it always was.
    for (const auto &search : std::vector<std::vector<const char *>>{{},
                                                                     {""},
                                                                     {"ger"},
                                                                     {"--help", "ger"},
                                                                     {"ger", "--help"},
                                                                     {"-v", "-v"},
                                                                     {"--HELP"},
                                                                     {"--help "},
                                                                     {"-help"},
                                                                     {"--he"},
                                                                     {"-V"},
                                                                     {"--version=1"}})
        EXPECT_EQ(request(search), Search) << ::testing::PrintToString(search);
}

TEST(CommandLine, TheUsageNamesEveryKeyTheManualPageNames)
{
    // The manual page follows --help: each key of its section TASTEN is in the usage too.
    QFile manual(QStringLiteral(ORBISCO_MANUAL));
    // ORBISCO_MANUAL is a path set when the tests are built. Without the file, the test stops
    // here.
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(manual.readAll()).split(u'\n');
    const qsizetype section = lines.indexOf(u".SH TASTEN"_s);
    ASSERT_GE(section, 0);
    const QString usage = usageText();
    int keys = 0;
    // The i + 1 bound keeps lines[i + 1] valid, and the loop ends at the next section heading.
    for (qsizetype i = section + 1; i + 1 < lines.size() && !lines[i].startsWith(u".SH"_s); ++i) {
        if (lines[i] != u".TP"_s)
            continue;
        // ".B Esc", or ".BR "Bild auf" ", " "Bild ab"": the names between the separators.
        const QString named = lines[i + 1].section(u' ', 1);
        for (QString key : named.split(u"\", \""_s)) {
            key.remove(u'"');
            for (const QString &each : key.split(u", "_s)) {
                EXPECT_TRUE(usage.contains(each.trimmed())) << each.toStdString();
                ++keys;
            }
        }
    }
    // Requiring at least nine keys stops the test passing on a section whose items were never
    // parsed.
    EXPECT_GE(keys, 9);
}

TEST(Escape, EndsTheProgramWithAnyModifiers)
{
    // Single modifier bits and all three together must each end the program.
    for (const int shift : {0, 1, 2, 4, 7}) {
        const auto form = loadedForm();
        int ended = 0;
        // Counting signals proves Escape emits ended exactly once.
        QObject::connect(form.get(), &Form1::ended, [&] { ++ended; });
        form->raiseKeyDown(27, shift);
        EXPECT_EQ(ended, 1) << "shift state " << shift;
        EXPECT_TRUE(form->hasEnded());
    }
}

TEST(Escape, NoOtherKeyEnds)
{
    const auto form = loadedForm();
    // 27 + 256 shows the key code is not cut to a byte, and 0x01000000, Qt's own Escape code, is
    // not taken as Escape either.
    for (const int key : {0, 13, 26, 28, 32, 65, 27 + 256, 0x01000000})
        form->raiseKeyDown(key, 0);
    EXPECT_FALSE(form->hasEnded());
}
