// The stored font of the display, the editor's text and the check list: a style the user did
// not change in the font dialog stays, and a stored size too small to read does not make it.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/schriftdialogteile.h"
#include "editing/editor.h"
#include "platform/gui/schriften.h"
#include "settings/inidokument.h"
#include "support/fenstertest.h"
#include "support/modal.h"

namespace vetlon {
namespace {

// The three texts with a font of their own: its settings section, its font dialog's caption,
// the text and the command that opens its font dialog. The main window's command runs while
// no editor is open (with one, the shared dialog names the editor).
struct Schriftort {
    const char* abschnitt;
    const char* titel;
    bool imEditor;
    std::function<QWidget*(TC_FORM_Haupt&, TC_FORM_Editor*)> text;
    std::function<void(TC_FORM_Haupt&, TC_FORM_Editor*)> befehl;
};

const Schriftort kOrte[] = {
    {"Haupt", "Schriftart Vetlon", false,
     [](TC_FORM_Haupt& h, TC_FORM_Editor*) -> QWidget* { return h.C_RE_VetlonAnzeige; },
     [](TC_FORM_Haupt& h, TC_FORM_Editor*) { h.C_MItem_Schrift->trigger(); }},
    {"Editor", "Schriftart Editor", true, [](TC_FORM_Haupt&, TC_FORM_Editor* e) -> QWidget* { return e->C_RE_Vetlon; },
     [](TC_FORM_Haupt&, TC_FORM_Editor* e) { e->C_MItem_SchriftEditor->trigger(); }},
    {"Prüfliste", "Schriftart Prüfliste", true,
     [](TC_FORM_Haupt&, TC_FORM_Editor* e) -> QWidget* { return e->C_LSBX_Fehler; },
     [](TC_FORM_Haupt&, TC_FORM_Editor* e) {
         e->findChild<QAction*>(QStringLiteral("C_MItem_SchriftPruefliste"))->trigger();
     }},
};

class Schriftstil : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        // A desktop with every face this system has, as the program's own desktop asks.
        desktop.familien = QFontDatabase::families();
    }
    void iniSchreiben(const QString& abschnittsinhalt)
    {
        QString text;
        for (const Schriftort& o : kOrte)
            text += u'[' + QString::fromUtf8(o.abschnitt) + QStringLiteral("]\r\n") + abschnittsinhalt;
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    IniDokument iniDokument() const
    {
        IniDokument d;
        d.laden(ordner.filePath(QStringLiteral("vetlon.ini")));
        return d;
    }
    void starten(bool mitEditor = true) { starten(h, e, mitEditor); }
    void starten(std::unique_ptr<TC_FORM_Haupt>& h, QPointer<TC_FORM_Editor>& e, bool mitEditor)
    {
        h = gezeigtesFenster();
        h->C_Timer_Alarm->stop();
        if (!mitEditor)
            return;
        h->C_MItem_bearbeiten->trigger();
        e = h->vetloneditor;
        ASSERT_NE(e, nullptr);
        QCoreApplication::processEvents();
    }
    void TearDown() override { schliessen(h, e); }
    static void schliessen(std::unique_ptr<TC_FORM_Haupt>& h, QPointer<TC_FORM_Editor>& e)
    {
        if (e)
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        h.reset();
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    QPointer<TC_FORM_Editor> e;
};

// Only the size typed into "Größe", then OK, and OK in the colour dialog that follows: every
// stored style stays, although the bitmap MS Sans Serif lists only "Medium".
TEST_F(Schriftstil, NurDieGroesseGeaendertBehaeltDieStile)
{
    struct Stile {
        const char* ini;
        bool fett, kursiv, unterstrichen, durchgestrichen;
    } const stile[] = {
        {"", true, false, false, false},   // the default skin: MS Sans Serif 10 bold
        {"Font.Name=MS Sans Serif\r\nFont.Size=10\r\nFont.Style.fsBold=1\r\nFont.Style.fsItalic=1\r\n"
         "Font.Style.fsUnderline=1\r\nFont.Style.fsStrikeOut=1\r\n",
         true, true, true, true},
        {"Font.Name=MS Sans Serif\r\nFont.Size=10\r\nFont.Style.fsBold=0\r\nFont.Style.fsItalic=1\r\n",
         false, true, false, false},
    };
    Dauerantwort<QColorDialog> farbe{[](QColorDialog& d) { d.accept(); }};
    for (const Stile& s : stile) {
        for (const Schriftort& o : kOrte) {
            SCOPED_TRACE(std::string(o.abschnitt) + " " + s.ini);
            iniSchreiben(QString::fromUtf8(s.ini));
            starten(o.imEditor);
            QString titel;
            modalBeantworten<QFontDialog>([&](QFontDialog& d) {
                titel = d.windowTitle();
                QLineEdit* groesse = nullptr;
                for (QLineEdit* feld : d.findChildren<QLineEdit*>())
                    if (feld->text() == QStringLiteral("10"))
                        groesse = feld;
                if (!groesse)
                    return d.reject();
                groesse->setFocus();
                groesse->selectAll();
                QTest::keyClicks(groesse, QStringLiteral("12"));
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            o.befehl(*h, e);
            EXPECT_EQ(titel, QString::fromUtf8(o.titel));
            const QFont f = o.text(*h, e)->font();
            EXPECT_EQ(f.family(), QStringLiteral("MS Sans Serif"));
            EXPECT_EQ(f.pointSize(), 12);
            EXPECT_EQ(f.bold(), s.fett);
            EXPECT_EQ(f.italic(), s.kursiv);
            EXPECT_EQ(f.underline(), s.unterstrichen);
            EXPECT_EQ(f.strikeOut(), s.durchgestrichen);
            const IniDokument d = iniDokument();
            const QString a = QString::fromUtf8(o.abschnitt);
            auto wert = [&](const char* schluessel) { return d.lesen(a, QString::fromUtf8(schluessel)); };
            EXPECT_EQ(wert("Font.Size"), QStringLiteral("12"));
            EXPECT_EQ(wert("Font.Style.fsBold"), QString::number(s.fett));
            EXPECT_EQ(wert("Font.Style.fsItalic"), QString::number(s.kursiv));
            EXPECT_EQ(wert("Font.Style.fsUnderline"), QString::number(s.unterstrichen));
            EXPECT_EQ(wert("Font.Style.fsStrikeOut"), QString::number(s.durchgestrichen));
            TearDown();
        }
    }
}

// What a text draws: its font and the face the font system gives for it.
struct Gezeichnet {
    QString schluessel, familie;
    int punkte;
    bool fett, kursiv, festeBreite;
    friend bool operator==(const Gezeichnet&, const Gezeichnet&) = default;
    friend void PrintTo(const Gezeichnet& g, std::ostream* os)
    {
        *os << g.schluessel.toStdString() << " drawn as " << g.familie.toStdString() << " " << g.punkte
            << (g.fett ? " bold" : "") << (g.kursiv ? " italic" : "") << (g.festeBreite ? " fixed" : "");
    }
};

Gezeichnet gezeichnet(const QWidget* text)
{
    const QFontInfo info(zeichenschrift(text->font()));
    return {text->font().key(), info.family(), info.pointSize(), info.bold(), info.italic(), info.fixedPitch()};
}

// One entry of a list in the font dialog clicked, as a user clicks it.
void eintragKlicken(QListView* liste, const QString& text)
{
    ASSERT_NE(liste, nullptr) << "Qt's font dialog no longer has the lists the program keeps the styles in";
    const QAbstractItemModel* m = liste->model();
    const QModelIndexList treffer = m->match(m->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << text.toStdString();
    liste->scrollTo(treffer[0]);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(treffer[0]).center());
    ASSERT_EQ(liste->currentIndex(), treffer[0]);
}

void familieKlicken(QFontDialog& d, const QString& familie) { eintragKlicken(schriftdialogteile(d).familien, familie); }

// A face clicked alone, then OK, and OK in the colour dialog after it: the size, the styles and
// the colour stay as stored, the dialog shows the new face's matching style and the size, and
// the text draws what the next start draws from the keys written.
TEST_F(Schriftstil, NurDieSchriftartGeaendertBehaeltGroesseStileUndFarbe)
{
    const char* const kSans14Kursiv =
        "Font.Name=Liberation Sans\r\nFont.Size=14\r\nFont.Style.fsBold=0\r\nFont.Style.fsItalic=1\r\n";
    struct Fall {
        const char* ini;
        const char* stilVorher;     // a style the user clicks first ("" none)
        const char* groesseVorher;  // a size the user types first ("" none)
        const char* familie;        // "" clicks none
        const char* stilGezeigt;
        const char* name;
        const char* groesse;
        bool fett, kursiv;
    } const faelle[] = {
        // from the default MS Sans Serif 10 bold
        {"", "", "", "Liberation Mono", "Bold", "Liberation Mono", "10", true, false},
        {"", "", "", "DejaVu Serif", "Bold", "DejaVu Serif", "10", true, false},
        // a size the bitmap face does not list, a style it lacks
        {kSans14Kursiv, "", "", "MS Sans Serif", "Medium", "MS Sans Serif", "14", false, true},
        {kSans14Kursiv, "", "", "DejaVu Serif", "Italic", "DejaVu Serif", "14", false, true},
        // what the user picked before the face stays
        {kSans14Kursiv, "Bold", "16", "DejaVu Serif", "Bold", "DejaVu Serif", "16", true, false},
        {"", "", "15", "Liberation Mono", "Bold", "Liberation Mono", "15", true, false},
        // no change at all
        {"Font.Name=Liberation Mono\r\nFont.Size=11\r\nFont.Style.fsBold=1\r\nFont.Style.fsItalic=0\r\n", "", "",
         "", "Bold", "Liberation Mono", "11", true, false},
    };
    Dauerantwort<QColorDialog> farbe{[](QColorDialog& d) { d.accept(); }};
    for (const Fall& f : faelle) {
        for (const Schriftort& o : kOrte) {
            SCOPED_TRACE(std::string(o.abschnitt) + " " + f.ini + " " + f.stilVorher + " " + f.groesseVorher + " -> "
                         + f.familie);
            iniSchreiben(QString::fromUtf8(f.ini));
            starten(o.imEditor);
            QString stil, groesse;
            modalBeantworten<QFontDialog>([&](QFontDialog& d) {
                if (*f.stilVorher)
                    eintragKlicken(schriftdialogteile(d).stile, QString::fromUtf8(f.stilVorher));
                if (*f.groesseVorher) {
                    QLineEdit* feld = schriftdialogteile(d).groesse;
                    ASSERT_NE(feld, nullptr);
                    QTest::mouseClick(feld, Qt::LeftButton);
                    feld->selectAll();
                    QTest::keyClicks(feld, QString::fromUtf8(f.groesseVorher));
                }
                if (*f.familie)
                    familieKlicken(d, QString::fromUtf8(f.familie));
                const Schriftdialogteile t = schriftdialogteile(d);
                if (t.stile) {
                    stil = t.stile->currentIndex().data().toString();
                    groesse = t.groesse->text();
                }
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            o.befehl(*h, e);
            EXPECT_EQ(stil, QString::fromUtf8(f.stilGezeigt));
            EXPECT_EQ(groesse, QString::fromUtf8(f.groesse));
            const IniDokument d = iniDokument();
            const QString a = QString::fromUtf8(o.abschnitt);
            auto wert = [&](const char* schluessel) { return d.lesen(a, QString::fromUtf8(schluessel)); };
            EXPECT_EQ(wert("Font.Name"), QString::fromUtf8(f.name));
            EXPECT_EQ(wert("Font.Size"), QString::fromUtf8(f.groesse));
            EXPECT_EQ(wert("Font.Style.fsBold"), QString::number(f.fett));
            EXPECT_EQ(wert("Font.Style.fsItalic"), QString::number(f.kursiv));
            // The system's window-text colour; the check list's findings are red.
            EXPECT_EQ(wert("Font.Color"), a == QStringLiteral("Prüfliste") ? QStringLiteral("255")
                                                                            : QStringLiteral("-16777208"));
            const Gezeichnet jetzt = gezeichnet(o.text(*h, e));
            std::unique_ptr<TC_FORM_Haupt> h2;
            QPointer<TC_FORM_Editor> e2;
            TearDown();
            starten(h2, e2, o.imEditor);
            EXPECT_EQ(jetzt, gezeichnet(o.text(*h2, e2)));
            schliessen(h2, e2);
        }
    }
}

// A negative size is a height in pixels; a size too small to read gives the default size. Every
// text with a stored font takes it so, and its lines are as high as a readable font's.
TEST_F(Schriftstil, ZuKleineOderNegativeGroesse)
{
    struct Fall {
        const char* groesse;
        int punkte;
    } const faelle[] = {{"-13", 10}, {"-16", 12}, {"1", 10}, {"5", 10}, {"-2", 10}, {"0", 10}, {"14", 14}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse);
        iniSchreiben(QStringLiteral("Font.Name=MS Sans Serif\r\nFont.Size=") + QString::fromLatin1(f.groesse)
                     + QStringLiteral("\r\nFont.Style.fsBold=1\r\n"));
        starten();
        for (const Schriftort& o : kOrte) {
            SCOPED_TRACE(o.abschnitt);
            const QWidget* text = o.text(*h, e);
            EXPECT_EQ(text->font().pointSize(), f.punkte);
            EXPECT_GE(QFontMetrics(text->font()).height(), 10);
        }
        TearDown();
    }
}

} // namespace
} // namespace vetlon
