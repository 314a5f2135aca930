// Random key sequences against the editor as the main window opens it, with the other roads into
// the text among them: drops (a drag of the selection moves or copies it), middle clicks where the
// platform has a selection clipboard, Shift+Enter, pasted separators and input-method commits, and
// copies of frame lines pasted, dropped and typed over selections that touch frame lines. A small
// model says what each of them does to the text; after every step each protected line is the same
// block of the document with the same text, and after every sequence the text is saved and the
// file checked: every header and end line where it was and unchanged, no entry joined to one, the
// file loads with no repair, the user's lines as the keys made them, and vetlon.bak holding the
// previous save. Commands whose changes the model does not predict run among them too (find and
// replace, the text's popup commands with their dialogs, the protection switched off and on, the
// new-file question, the check list, the alarm timer's update): what they leave is taken over
// when no protected line was touched.
// The seeds are fixed. VETLON_EDITOR_RUNDEN sets how many (`make fuzz` runs many).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <random>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/veingabe.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/dialogantworten.h"
#include "support/eingabedialog.h"
#include "support/ablegen.h"
#include "support/fenstertest.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

// Where two texts part: the first differing line of each, with the line before.
std::string unterschied(const QStringList& a, const QStringList& b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto zeile = [](const QStringList& z, int k) { return k >= 0 && k < z.size() ? z[k] : QStringLiteral("<keine>"); };
    return QStringLiteral("Zeile %1: \"%2\" / \"%3\" (davor \"%4\")")
        .arg(i)
        .arg(zeile(a, i), zeile(b, i), zeile(a, i - 1))
        .toStdString();
}

const QString kRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");
const QString kKopf = QStringLiteral("Die ersten 8 Zeilen (der Infobereich) können nicht geändert werden!");

bool istRahmen(const QString& z) { return istEndezeile(z) || kopfzeilenblock(z).has_value(); }

// Every kind of line break as the file knows it: a line end.
QString zeilenenden(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar c : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        t.replace(c, u'\n');
    return t;
}

// Whole lines for the place in front of an end line: the text ends with a line break of any
// kind.
bool ganzeZeilen(const QString& t) { return zeilenenden(t).endsWith(u'\n'); }

// The one repair the check makes of a line typed into a "Seit x Jahren" block: a separator
// " |" right after the date's ten columns or after an option field's "~" gets the blank that
// ends the first part.
QString trennerErgaenzt(const QString& z)
{
    const qsizetype p = z.indexOf(QLatin1String(" |"));
    if (p == 10 || (p > 0 && z[p - 1] == u'~'))
        return z.left(p + 1) + u' ' + z.mid(p + 1);
    return z;
}

// A protected line of the model: where it starts, its text, and for the file header its line.
struct Schutzzeile {
    int start;
    QString text;
    int kopf;  // line 0..7, or -1 for a frame line
};

// The frame lines below the file header, in file order.
QStringList rahmenzeilen(const QStringList& z)
{
    QStringList r;
    for (int i = 8; i < z.size(); ++i)
        if (istRahmen(z[i]))
            r << z[i];
    return r;
}

// A line the check takes for a misspelt end line and mends into one: the first line after a
// header that begins with "@". An "@" line outside every block stays as it is.
bool endzeileFuerDiePruefung(const QStringList& z, int i)
{
    if (i < 8 || i >= z.size() || !z[i].startsWith(u'@') || istRahmen(z[i]))
        return false;
    for (int k = i - 1; k >= 8; --k) {
        if (kopfzeilenblock(z[k]))
            return true;
        if (z[k].startsWith(u'@'))
            return false;
    }
    return false;
}

// The frame lines after a check: those before, in their order, and an end line in place of
// lines that began with "@".
bool nurEndzeilenRepariert(const QStringList& vorher, const QStringList& nachher)
{
    const QStringList alt = rahmenzeilen(vorher);
    int i = 0, ergaenzt = 0;
    for (const QString& z : rahmenzeilen(nachher)) {
        if (i < alt.size() && z == alt[i])
            ++i;
        else if (z == kEndeZeile)
            ++ergaenzt;
        else
            return false;
    }
    int reparierbar = 0;
    for (int k = 0; k < vorher.size(); ++k)
        reparierbar += endzeileFuerDiePruefung(vorher, k);
    return i == alt.size() && ergaenzt <= reparierbar && nachher.mid(0, 8) == vorher.mid(0, 8);
}

// The protected lines of a text: the file header and every frame line, where they start.
QVector<Schutzzeile> schutzzeilen(const QString& text)
{
    QVector<Schutzzeile> r;
    int start = 0, i = 0;
    for (const QString& z : text.split(u'\n')) {
        if (i < 8 || istRahmen(z))
            r.append({start, z, i < 8 ? i : -1});
        start += int(z.size()) + 1;
        ++i;
    }
    return r;
}

// Replaces von..bis of `text` by `neu` and follows the protected lines: false when one of them
// is hit (a character of it goes, or it no longer stands as a line of its own, or a line of the
// file header leaves its place).
bool ersetzen(QString& text, QVector<Schutzzeile>& geschuetzt, int von, int bis, const QString& neu)
{
    for (Schutzzeile& z : geschuetzt) {
        const int a = z.start, e = a + int(z.text.size());
        if ((von < e && bis > a) || (von <= a && bis > e))
            return false;
        if (bis <= a)
            z.start += int(neu.size()) - (bis - von);
    }
    text = text.left(von) + neu + text.mid(bis);
    for (const Schutzzeile& z : geschuetzt) {
        const int a = z.start, e = a + int(z.text.size());
        if ((a > 0 && text[a - 1] != u'\n') || (e < text.size() && text[e] != u'\n'))
            return false;
        if (z.kopf >= 0 && text.left(a).count(u'\n') != z.kopf)
            return false;
    }
    return true;
}

struct Ersetzung {
    int von, bis;
    QString text;
};

// What one key press does to the text, from where the caret and the selection's anchor stand.
class Modell {
public:
    QString text;

    QStringList zeilen() const { return text.split(u'\n'); }

    int zeileVon(int pos) const { return int(text.left(pos).count(u'\n')); }
    int spalteVon(int pos) const
    {
        const int L = zeileVon(pos);
        return pos - (L == 0 ? 0 : int(text.lastIndexOf(u'\n', pos - 1)) + 1);
    }
    // Text that may go in at `pos`: anywhere but on a protected line, whole lines also in front
    // of an end line.
    bool einfuegbar(int pos, const QString& roh) const
    {
        const QStringList alt = zeilen();
        const int L = zeileVon(pos);
        return !zeilenblock(alt, L, true).geschuetzt || (alt[L].startsWith(u'@') && spalteVon(pos) == 0 && ganzeZeilen(roh));
    }
    // The replacements in their order, when every protected line stays the line it is and no
    // other line becomes one; otherwise nothing.
    void anwenden(std::initializer_list<Ersetzung> schritte)
    {
        QString neu = text;
        QVector<Schutzzeile> geschuetzt = schutzzeilen(text);
        for (const Ersetzung& s : schritte)
            if (!ersetzen(neu, geschuetzt, s.von, s.bis, s.text))
                return;
        if (schutzzeilen(neu).size() == geschuetzt.size())
            text = neu;
    }
    // A drop (or middle click) of `roh` at `ziel`; a move takes the selection von..bis away.
    void ablegen(const QString& roh, int ziel, bool verschieben, int von, int bis)
    {
        if (!einfuegbar(ziel, roh) || (verschieben && ziel >= von && ziel <= bis))
            return;
        if (!verschieben) {
            anwenden({{ziel, ziel, zeilenenden(roh)}});
            return;
        }
        // Whether the selection may go is asked before the drop.
        QString rest = text;
        QVector<Schutzzeile> geschuetzt = schutzzeilen(text);
        if (!ersetzen(rest, geschuetzt, von, bis, {}))
            return;
        const int z = ziel > von ? ziel - (bis - von) : ziel;
        anwenden({{von, bis, {}}, {z, z, zeilenenden(roh)}});
    }

    void taste(int key, const QString& zeichen, int pos, int anker, const QString& ablage)
    {
        const QStringList alt = zeilen();
        const int L = zeileVon(pos);
        const int spalte = spalteVon(pos);
        const bool geschuetzt = zeilenblock(alt, L, true).geschuetzt;
        const int von = std::min(pos, anker), bis = std::max(pos, anker);
        auto ersetzen = [&](const QString& t) { anwenden({{von, bis, t}}); };
        if (key == kEinfuegen) {
            if (!geschuetzt || (alt[L].startsWith(u'@') && spalte == 0 && ganzeZeilen(ablage)))
                ersetzen(zeilenenden(ablage));
        } else if (geschuetzt) {
            const bool enter = key == Qt::Key_Return;
            if (enter && L > 7 && !alt[L].startsWith(u'@')) {
                // Enter on a header: an empty line below it.
                const int ende = int(text.indexOf(u'\n', pos));
                const int p = ende < 0 ? int(text.size()) : ende;
                anwenden({{p, p, QStringLiteral("\n")}});
            } else if (enter && L > 7 && spalte == 0) {
                ersetzen(QStringLiteral("\n"));
            }
        } else if (key == kAusschneiden) {
            ersetzen({});
        } else if (key == kEingabe) {
            ersetzen(zeilenenden(zeichen));
        } else if (von != bis) {
            ersetzen(key == Qt::Key_Backspace || key == Qt::Key_Delete ? QString()
                     : key == Qt::Key_Return                           ? QStringLiteral("\n")
                                                                       : zeichen);
        } else if (key == Qt::Key_Backspace) {
            if (pos > 0)
                anwenden({{pos - 1, pos, {}}});
        } else if (key == Qt::Key_Delete) {
            if (pos < text.size())
                anwenden({{pos, pos + 1, {}}});
        } else {
            ersetzen(key == Qt::Key_Return ? QStringLiteral("\n") : zeichen);
        }
    }

    static constexpr int kEinfuegen = -1;
    static constexpr int kAusschneiden = -2;
    static constexpr int kEingabe = -3;  // an input method's commit
};

// VETLON_EDITOR_RUNDEN seeds from VETLON_EDITOR_SAAT on (1 unless set), each with three
// sequences of VETLON_EDITOR_SCHRITTE steps (40 unless set).
int ersteSaat()
{
    const int n = qEnvironmentVariableIntValue("VETLON_EDITOR_SAAT");
    return n > 0 ? n : 1;
}
int schritte()
{
    const int n = qEnvironmentVariableIntValue("VETLON_EDITOR_SCHRITTE");
    return n > 0 ? n : 40;
}
int runden()
{
    const int n = qEnvironmentVariableIntValue("VETLON_EDITOR_RUNDEN");
    return n > 0 ? n : 16;
}

class EditorZufall : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        QStringList z = standarddatei(h->engine().V_ST_Version, h->engine().V_ST_Versionsjahr);
        for (Dateiblock b : {BlockGeburtstage, BlockJaehrlich, BlockEinmalig}) {
            const int kopf = z.indexOf(V_ST_Blocksyntax[b]);
            z.insert(kopf + 1, QStringLiteral("15.03.2024 Eins"));
            z.insert(kopf + 2, QStringLiteral("16.03.2024 Zwei"));
        }
        anfang = z;
        rahmenSoll = rahmenzeilen(z);
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        ASSERT_TRUE(h->engine().F_DateiLaden());
        h->C_PSBT_Vetloneditor->click();
        e = h->vetloneditor;
        ASSERT_TRUE(e);
        e->resize(900, 700);
        modell.text = e->zeilen().join(u'\n');
        gesehen.insert(modell.text);
        kennzeichnen();
        gespeichert = datei(QStringLiteral("vetlon.dat"));
    }
    void TearDown() override
    {
        editordialogeBeantworten({});
        delete h->vetloneditor;  // an open editor goes before its main window
    }

    QByteArray datei(const QString& name) const
    {
        QFile f(ordner.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString stand() const { return e->zeilen().join(u'\n'); }
    int zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void senden(QEvent::Type art, int key, const QString& text, Qt::KeyboardModifiers mod, bool wiederholt)
    {
        QKeyEvent k(art, key, mod, text, wiederholt);
        QApplication::sendEvent(e->C_RE_Vetlon, &k);
    }
    // One key, pressed `druecke` times as a held key repeats it; the model follows every press.
    void taste(int key, const QString& text, int druecke, Qt::KeyboardModifiers mod = Qt::NoModifier,
               int modellTaste = 0, bool vergleich = true)
    {
        for (int i = 0; i < druecke && !HasFailure(); ++i) {
            if (i > 0)
                senden(QEvent::KeyRelease, key, text, mod, true);
            const QTextCursor c = e->C_RE_Vetlon->textCursor();
            const int pos = c.position(), anker = c.anchor();
            senden(QEvent::KeyPress, key, text, mod, i > 0);
            if (modellTaste)
                modell.taste(modellTaste, text, pos, anker, QGuiApplication::clipboard()->text());
            if (vergleich)
                vergleichen();
        }
        senden(QEvent::KeyRelease, key, text, mod, false);
    }
    void tastenfolge(QKeySequence::StandardKey k, int modellTaste = 0, bool vergleich = true)
    {
        const QKeyCombination t = QKeySequence::keyBindings(k).first()[0];
        taste(t.key(), {}, 1, t.keyboardModifiers(), modellTaste, vergleich);
    }
    void vergleichen()
    {
        ASSERT_TRUE(stand() == modell.text)
            << "Schritt " << schritt << ", Editor / Modell: " << unterschied(e->zeilen(), modell.zeilen());
        gesehen.insert(modell.text);
        // Every protected line is the block it was, with its text. (A change that was taken back
        // leaves the text as it was, in blocks the undo may have made anew.)
        if (stand() != markiert) {
            const QVector<Schutzzeile> jetzt = schutzzeilen(stand());
            ASSERT_EQ(jetzt.size(), schutz.size()) << "Schritt " << schritt;
            for (qsizetype k = 0; k < jetzt.size(); ++k) {
                const QTextBlock b = e->C_RE_Vetlon->document()->findBlock(jetzt[k].start);
                ASSERT_TRUE(b == schutz[k] && b.text() == schutz[k].text())
                    << "Schritt " << schritt << ": Zeile " << b.blockNumber() << " \"" << b.text().toStdString()
                    << "\" ist nicht mehr der Block, der sie war";
            }
        }
        kennzeichnen();
    }
    // The blocks of the protected lines as the text stands now.
    void kennzeichnen()
    {
        markiert = stand();
        schutz.clear();
        for (const Schutzzeile& z : schutzzeilen(markiert))
            schutz << e->C_RE_Vetlon->document()->findBlock(z.start);
    }
    // Undo and redo only go back and forth between states the text has had.
    void verlauf(QKeySequence::StandardKey k)
    {
        tastenfolge(k, 0, false);
        EXPECT_TRUE(gesehen.contains(stand())) << "Schritt " << schritt;
        modell.text = stand();
        kennzeichnen();
    }

    // A random place, mostly at and next to the frame lines; its point in the viewport.
    QPoint zufallsstelle(int* position = nullptr)
    {
        const QStringList z = modell.zeilen();
        int zeile = zufall(int(z.size()));
        if (zufall(3) > 0) {  // mostly at and next to the frame lines
            QVector<int> rahmen;
            for (int i = 7; i < z.size(); ++i)
                if (istRahmen(z[i]) || i == 7)
                    rahmen << i;
            zeile = std::clamp(rahmen[zufall(int(rahmen.size()))] + zufall(3) - 1, 0, int(z.size()) - 1);
        }
        const int laenge = int(z[zeile].size());
        const int spalte = std::array{0, laenge, zufall(laenge + 1)}[size_t(zufall(3))];
        QPlainTextEdit* t = e->C_RE_Vetlon;
        t->verticalScrollBar()->setValue(std::max(0, zeile - 5));
        QTextCursor c(t->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        if (position)
            *position = c.position();
        return t->cursorRect(c).center();
    }
    // A click at a random place; with Shift it selects from the caret to there.
    void klicken(Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QPlainTextEdit* t = e->C_RE_Vetlon;
        const QPoint p = zufallsstelle();
        QMouseEvent druck(QEvent::MouseButtonPress, p, t->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          mod);
        QApplication::sendEvent(t->viewport(), &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, t->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        mod);
        QApplication::sendEvent(t->viewport(), &los);
    }
    // A selection from one random place to another, mostly at and next to the frame lines.
    void markieren()
    {
        klicken();
        klicken(Qt::ShiftModifier);
        vergleichen();
    }
    // A text typed key by key over what is selected.
    void abtippen(const QString& text)
    {
        for (const QChar c : text) {
            if (c == u'\r')
                continue;  // CR LF is one Enter
            if (c == u'\n') {
                taste(Qt::Key_Return, QStringLiteral("\r"), 1, Qt::NoModifier, Qt::Key_Return);
                continue;
            }
            const int key = int(c.toUpper().unicode());
            taste(key, QString(c), 1, Qt::NoModifier, key);
        }
    }
    // A copy of a frame line of the file, alone or with lines around it.
    QString rahmenkopie()
    {
        const QStringList rahmen = rahmenzeilen(anfang);
        const QString z = rahmen[zufall(int(rahmen.size()))];
        const QString formen[] = {z, z + u'\n', u'\n' + z, QStringLiteral("*\n") + z, QStringLiteral("*\n") + z + u'\n',
                                  u'\n' + z + QStringLiteral("\r\n"), QStringLiteral("x\n") + z + QStringLiteral("\ny")};
        return formen[zufall(int(std::size(formen)))];
    }

    // A drag of the selection, else of a text from elsewhere, dropped at a random place.
    void ziehen(const QString& fremd)
    {
        const QTextCursor c = e->C_RE_Vetlon->textCursor();
        const int von = c.selectionStart(), bis = c.selectionEnd();
        QMimeData daten;
        const bool auswahl = c.hasSelection() && zufall(4) > 0;
        if (auswahl) {
            tastenfolge(QKeySequence::Copy);  // the text gives a drag what it gives the clipboard
            const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
            for (const QString& f : ablage->formats())
                daten.setData(f, ablage->data(f));
        } else {
            daten.setText(fremd);
        }
        const Qt::DropAction art = auswahl && zufall(2) ? Qt::MoveAction : Qt::CopyAction;
        int ziel = 0;
        const QPoint p = zufallsstelle(&ziel);
        ablegen(e->C_RE_Vetlon->viewport(), p, daten, art);
        modell.ablegen(daten.text(), ziel, art == Qt::MoveAction, von, bis);
        vergleichen();
    }
    // The selection clipboard, where the platform has one, goes in at a middle click.
    void mittelklick(const QString& auswahl)
    {
        QClipboard* ablage = QGuiApplication::clipboard();
        const bool da = ablage->supportsSelection();
        if (da)
            ablage->setText(auswahl, QClipboard::Selection);
        int ziel = 0;
        const QPoint p = zufallsstelle(&ziel);
        QWidget* v = e->C_RE_Vetlon->viewport();
        QTest::mouseClick(v, Qt::MiddleButton, Qt::NoModifier, p);
        if (da)
            modell.ablegen(auswahl, ziel, false, 0, 0);
        vergleichen();
    }
    // A text an input method composed.
    void eingeben(const QString& text)
    {
        const QTextCursor c = e->C_RE_Vetlon->textCursor();
        const int pos = c.position(), anker = c.anchor();
        QInputMethodEvent im;
        im.setCommitString(text);
        QApplication::sendEvent(e->C_RE_Vetlon, &im);
        modell.taste(Modell::kEingabe, text, pos, anker, {});
        vergleichen();
    }

    // The entry dialog on the caret's block; a line break in the text must not split the line.
    void neuerVetlon()
    {
        const QString text = QStringLiteral("Neu") + QString::number(++neue)
                             + (zufall(2) ? QStringLiteral("\nZeile") : QString());
        QString zeile;
        std::optional<Dateiblock> block;
        editordialogeBeantworten([&](QDialog& dlg) {
            auto& d = dynamic_cast<TC_FORM_VEingabe&>(dlg);
            d.C_EDTX_Text1->setText(text);
            d.C_PSBT_OKClick();
            if (d.result() == QDialog::Accepted) {
                zeile = d.zeile();
                block = d.V_IN_Blockart;
            }
            return d.result();
        });
        e->C_PSBT_neu->click();
        editordialogeBeantworten({});
        if (!block) {
            vergleichen();
            return;
        }
        EXPECT_TRUE(zeile.contains(QString(text).replace(u'\n', u' '))) << zeile.toStdString();
        // The new line is the first entry of the first block of its kind.
        QStringList z = modell.zeilen();
        for (int i = 0; i < z.size(); ++i)
            if (kopfzeilenblock(z[i]) == block) {
                z.insert(i + 1, zeile);
                break;
            }
        modell.text = z.join(u'\n');
        vergleichen();
    }

    // ---- commands whose changes the model does not predict ----------------------------------
    // What a command did to the text is taken over when every protected line is still the block
    // it was, with its text, and no other line has become one. The check list and the sort
    // write the text anew (`bloecke` false): the protected lines keep their texts, not their
    // blocks, and the check mends what it takes for misspelt end lines.
    void uebernehmen(bool bloecke = true)
    {
        const QString jetzt = stand();
        if (!bloecke) {
            const QStringList z = e->zeilen(), vorher = markiert.split(u'\n');
            ASSERT_TRUE(nurEndzeilenRepariert(vorher, z))
                << "Schritt " << schritt << ": " << unterschied(rahmenzeilen(z), rahmenzeilen(vorher));
            rahmenSoll = rahmenzeilen(z);
        } else if (jetzt != markiert) {
            const QVector<Schutzzeile> z = schutzzeilen(jetzt);
            ASSERT_EQ(z.size(), schutz.size())
                << "Schritt " << schritt << ": " << unterschied(rahmenzeilen(e->zeilen()), rahmenzeilen(modell.zeilen()));
            for (qsizetype k = 0; k < z.size(); ++k) {
                const QTextBlock b = e->C_RE_Vetlon->document()->findBlock(z[k].start);
                ASSERT_TRUE(b == schutz[k] && b.text() == schutz[k].text())
                    << "Schritt " << schritt << ": Zeile " << b.blockNumber() << " \"" << b.text().toStdString()
                    << "\" ist nicht mehr der Block, der sie war";
            }
        }
        modell.text = jetzt;
        gesehen.insert(jetzt);
        kennzeichnen();
    }
    // Runs a command. The boxes it asks or tells are answered with OK (never Yes); they are no
    // protection messages. Every undo step it makes is a state an undo may
    // go back to, when it leaves the protected lines as they were.
    void ohneBoxen(const std::function<void()>& befehl)
    {
        const qsizetype vorher = meldungen.boxen.size();
        const QStringList rahmen = rahmenzeilen(markiert.split(u'\n'));
        const QStringList kopf = markiert.split(u'\n').mid(0, 8);
        const auto schritte = QObject::connect(e->C_RE_Vetlon->document(), &QTextDocument::undoCommandAdded, [&] {
            const QStringList z = e->zeilen();
            if (rahmenzeilen(z) == rahmen && z.mid(0, 8) == kopf)
                gesehen.insert(stand());
        });
        befehl();
        QObject::disconnect(schritte);
        meldungen.boxen.resize(vorher);
    }
    // The replace dialog: a search text and a replacement that touch frame lines, then its
    // buttons, a few times, and perhaps closed again.
    void ersetzen()
    {
        static const QString suchtexte[] = {QStringLiteral("E"),     QStringLiteral("e"),        QStringLiteral("Eins"),
                                            QStringLiteral("N D E"), QStringLiteral("Vetlone:"), QStringLiteral("1"),
                                            QStringLiteral(" "),     QStringLiteral("15.03.2024 Eins")};
        static const QString ersatztexte[] = {QString(),
                                              QStringLiteral("x"),
                                              QStringLiteral("@ E N D E"),
                                              QStringLiteral("Geburtstage:"),
                                              QStringLiteral("k~"),
                                              QStringLiteral("eo<"),
                                              QStringLiteral("Monatliche Vetlone:")};
        Editorsuche* s = e->suche;
        Editorsuchdialog* d = s->C_ReplaceDialog_Editor;
        ohneBoxen([&] {
            if (!d->isVisible() || zufall(3) == 0)
                s->C_MItem_Ersetzen->trigger();
            if (zufall(2)) {
                // A replacement that holds what it replaces would let the text grow without end.
                const QString such = suchtexte[zufall(int(std::size(suchtexte)))];
                const QString ersatz = ersatztexte[zufall(int(std::size(ersatztexte)))];
                d->suchtext->setText(such);
                d->ersatz->setText(ersatz.contains(such, Qt::CaseInsensitive) ? QString() : ersatz);
                d->grossKlein->setChecked(zufall(2));
                d->ganzesWort->setChecked(zufall(4) == 0);
            }
            for (int i = 1 + zufall(4); i > 0 && !HasFailure(); --i) {
                QPushButton* knopf[] = {d->weitersuchen, d->ersetzenKnopf, d->ersetzenKnopf, d->alleErsetzen};
                knopf[zufall(4)]->click();
                uebernehmen();
            }
            if (zufall(3) == 0)
                d->abbrechen->click();
        });
        uebernehmen();
    }
    // The find dialog: its hit is selected; F3 goes on.
    void suchen()
    {
        static const QString suchtexte[] = {QStringLiteral("E N D E"), QStringLiteral("Eins"), QStringLiteral(":"),
                                            QStringLiteral("Zwei")};
        Editorsuche* s = e->suche;
        ohneBoxen([&] {
            s->C_MItem_SuchenNach->trigger();
            s->C_FindDialog_Editor->suchtext->setText(suchtexte[zufall(int(std::size(suchtexte)))]);
            s->C_FindDialog_Editor->weitersuchen->click();
            if (zufall(2))
                s->C_MItem_NaechstesSuchen->trigger();
            if (zufall(2))
                s->C_FindDialog_Editor->abbrechen->click();
        });
        uebernehmen();
    }
    // The text's popup menu at a random place, and one of its enabled commands. The entry
    // dialog is mostly answered with a new text, the other line dialogs with Cancel.
    void kontextmenue()
    {
        QPlainTextEdit* t = e->C_RE_Vetlon;
        const QPoint p = zufallsstelle();
        if (zufall(2)) {
            // Right-clicks leave the caret where it is; a left click first puts it there.
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            vergleichen();
        }
        QContextMenuEvent m(QContextMenuEvent::Mouse, p, t->viewport()->mapToGlobal(p));
        QApplication::sendEvent(t->viewport(), &m);
        QMenu* popup = e->C_PopupMenu_Editor;
        QVector<QAction*> befehle;
        for (QAction* a : popup->actions())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                befehle << a;
        popup->hide();
        if (befehle.isEmpty())
            return;
        QAction* a = befehle[zufall(int(befehle.size()))];
        editordialogeBeantworten([&](QDialog& dlg) {
            auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
            if (!d || zufall(4) == 0)
                return int(QDialog::Rejected);
            d->C_EDTX_Text1->setText(QStringLiteral("Neu") + QString::number(++neue));
            d->C_PSBT_OKClick();
            return d->result();
        });
        // The maintenance commands ask in boxes of their own: any of their buttons.
        const auto fragen = dialogeBeantworten<QMessageBox>([&](QMessageBox& box) {
            const QList<QAbstractButton*> knoepfe = box.buttons();
            knoepfe[zufall(int(knoepfe.size()))]->click();
            return int(QDialog::Rejected);
        });
        ohneBoxen([&] { a->trigger(); });
        editordialogeBeantworten({});
        if (e->C_TC_Vetlonblock->currentIndex() == e->C_TC_Vetlonblock->count() - 1)
            e->C_TC_Vetlonblock->setCurrentIndex(zufall(16));  // back from the check list
        if (a == e->C_KMItem_Rueckgaengig) {
            EXPECT_TRUE(gesehen.contains(stand())) << "Schritt " << schritt;
            modell.text = stand();
            kennzeichnen();
            return;
        }
        // The check list and the sort write the whole text anew.
        const QString name = a->objectName();
        uebernehmen(!name.contains(QLatin1String("AufFehler")) && !name.contains(QLatin1String("Sortieren")));
    }
    // The protection switched off (with its warning) and on again, with caret moves between.
    void schutzAusUndAn()
    {
        QAction* schutzschalter = e->C_MItem_Vetlonblockzeilenschutz;
        ohneBoxen([&] { schutzschalter->trigger(); });
        for (int i = zufall(3); i > 0; --i)
            klicken(zufall(2) ? Qt::ShiftModifier : Qt::NoModifier);
        ohneBoxen([&] { schutzschalter->trigger(); });
        ASSERT_TRUE(schutzschalter->isChecked());
        vergleichen();
    }
    // A new file asked for and declined, the check list and back, or the per-second update of
    // the main window's alarm timer.
    void sonstiges()
    {
        switch (zufall(3)) {
        case 0:
            ohneBoxen([&] { e->C_MItem_Neu_erstellen->trigger(); });
            break;
        case 1:
            ohneBoxen([&] { e->C_TC_Vetlonblock->setCurrentIndex(e->C_TC_Vetlonblock->count() - 1); });
            uebernehmen(false);  // the check repairs what it repairs
            e->C_TC_Vetlonblock->setCurrentIndex(zufall(16));
            break;
        case 2:
            e->P_CursorPos(false);
            break;
        }
        vergleichen();
    }

    void schritt1()
    {
        static const int bewegung[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        static const std::pair<int, const char*> tippen[] = {
            {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""}, {Qt::Key_Return, "\r"}, {Qt::Key_Tab, "\t"},
            {Qt::Key_A, "a"},        {Qt::Key_B, "b"},     {Qt::Key_1, "1"},      {Qt::Key_Period, "."},
            {Qt::Key_Space, " "}};
        static const QString ablagen[] = {QStringLiteral("Zeile1\nZeile2"), QStringLiteral("x\ny\n"),
                                          QStringLiteral("17.03.2024 P\r\n"), QStringLiteral("q"),
                                          QStringLiteral("a\u2028b"), QStringLiteral("c\u2029d\u2029")};
        const int druecke = zufall(5) == 0 ? 2 + zufall(6) : 1;
        const QString& ablage = ablagen[zufall(int(std::size(ablagen)))];
        switch (zufall(32)) {
        case 0:
        case 1:
        case 2:
            klicken();
            break;
        case 3:
        case 4:
            taste(bewegung[zufall(6)], {}, druecke, zufall(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 5:
        case 6:
        case 7:
        case 8: {
            const auto& [key, zeichen] = tippen[zufall(int(std::size(tippen)))];
            taste(key, QString::fromLatin1(zeichen), druecke, Qt::NoModifier, key);
            break;
        }
        case 9:
            QGuiApplication::clipboard()->setText(ablage);
            tastenfolge(QKeySequence::Paste, Modell::kEinfuegen);
            break;
        case 10:
            tastenfolge(QKeySequence::Cut, Modell::kAusschneiden);
            break;
        case 11:
            verlauf(zufall(3) ? QKeySequence::Undo : QKeySequence::Redo);
            break;
        case 12:
            e->C_TC_Vetlonblock->setCurrentIndex(zufall(16));
            vergleichen();
            break;
        case 13:
            neuerVetlon();
            break;
        case 14:
        case 15:
            ziehen(ablage);
            break;
        case 16:
            mittelklick(ablage);
            break;
        case 17:
            taste(Qt::Key_Return, QStringLiteral("\r"), druecke, Qt::ShiftModifier, Qt::Key_Return);
            break;
        case 18:
            eingeben(std::array{QStringLiteral("ä"), QStringLiteral("e\u2028f"), ablage}[size_t(zufall(3))]);
            break;
        // Copies of frame lines over selections that touch frame lines.
        case 19:
        case 20:
            markieren();
            break;
        case 21:
            QGuiApplication::clipboard()->setText(rahmenkopie());
            if (zufall(2))
                tastenfolge(QKeySequence::Paste, Modell::kEinfuegen);
            else
                taste(Qt::Key_Insert, {}, 1, Qt::ShiftModifier, Modell::kEinfuegen);
            break;
        case 22:
            ziehen(rahmenkopie());
            break;
        case 23: {
            // The frame line's text up to its colon is enough to make a header of the line.
            // (The start of an end line left on a line would be repaired by the next load.)
            const QString kopie = rahmenkopie();
            if (kopie.contains(u':'))
                abtippen(kopie.left(kopie.indexOf(u':') + 1));
            break;
        }
        case 24:
            eingeben(rahmenkopie());
            break;
        case 25:
        case 26:
            ersetzen();
            break;
        case 27:
            suchen();
            break;
        case 28:
        case 29:
            kontextmenue();
            break;
        case 30:
            schutzAusUndAn();
            break;
        case 31:
            sonstiges();
            break;
        }
    }

    // Saves and checks the file.
    void speichernUndPruefen()
    {
        const QStringList zeilen = modell.zeilen();
        if (e->geaendert()) {
            e->C_MItem_speichern->trigger();
            EXPECT_EQ(datei(QStringLiteral("vetlon.bak")), gespeichert);
        }
        gespeichert = datei(QStringLiteral("vetlon.dat"));
        EXPECT_TRUE(gespeichert == textKodieren(zeilen)) << unterschied(textZeilen(gespeichert), zeilen);
        EXPECT_FALSE(e->geaendert());

        // Every frame line of the start and the file header as they were; an entry joined onto
        // a frame line would leave a line that begins like one and is none.
        EXPECT_TRUE(zeilen.mid(0, 8) == anfang.mid(0, 8)) << unterschied(zeilen, anfang);
        EXPECT_TRUE(rahmenzeilen(zeilen) == rahmenSoll) << unterschied(rahmenzeilen(zeilen), rahmenSoll);
        for (const QString& z : zeilen) {
            EXPECT_FALSE(istEndezeile(z) && z != kEndeZeile) << z.toStdString();
            EXPECT_TRUE(!kopfzeilenblock(z) || istKopfvorlage(z)) << z.toStdString();
        }

        // Loading drops blank lines, as always, and repairs nothing else.
        TestHost host;
        Auswertung a(host, uhr, schreiber);
        a.V_ST_Speicherpfad = ordner.path() + u'/';
        ASSERT_TRUE(a.F_DateiLaden());
        QStringList ohneLeere = zeilen;
        for (qsizetype i = ohneLeere.size() - 1; i >= 8; --i)
            if (ohneLeere[i].trimmed().isEmpty())
                ohneLeere.removeAt(i);
        EXPECT_TRUE(a.V_SL_Vetlondatei == ohneLeere) << unterschied(a.V_SL_Vetlondatei, ohneLeere);
        // The check repairs only what it repairs in any typed line: the separator of an
        // anniversary line, and a line that begins with "@", which it takes for a misspelt end
        // line. It counts the loaded lines; the editor's line has the blank lines too.
        a.V_BL_Fehlerkorrektur = false;
        a.V_BL_Pruefmodus = true;
        a.P_Auswertung();
        EXPECT_EQ(a.V_BL_Fehlerkorrektur, !host.ersetzt.isEmpty());
        auto editorzeile = [&](int geladen) {
            for (int i = 0, n = 0; i < zeilen.size(); ++i)
                if ((i < 8 || !zeilen[i].trimmed().isEmpty()) && n++ == geladen)
                    return i + 1;
            return 0;
        };
        for (const auto& [zeile, text] : host.ersetzt) {
            const QString vorher = ohneLeere.value(zeile);
            const bool trenner =
                zeilenblock(ohneLeere, zeile, true).block == BlockSeitXJahren && text != vorher && text == trennerErgaenzt(vorher);
            EXPECT_TRUE(trenner || (endzeileFuerDiePruefung(ohneLeere, zeile) && text == kEndeZeile))
                << "Zeile " << editorzeile(zeile) << " \"" << vorher.toStdString() << "\" wird zu \""
                << text.toStdString() << "\"";
        }
        EXPECT_TRUE(host.eingefuegt.isEmpty());
    }

    void lauf(unsigned saat)
    {
        // Each seed on its own: the same steps whichever seeds ran before it.
        rng.seed(saat);
        neue = 0;
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        for (int folge = 0; folge < 3 && !HasFailure(); ++folge) {
            for (int i = 0; i < schritte() && !HasFailure(); ++i, ++schritt)
                schritt1();
            speichernUndPruefen();
        }
        for (const QString& t : meldungen.texte())
            EXPECT_TRUE(t == kRahmen || t == kKopf) << t.toStdString();
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    TC_FORM_Editor* e = nullptr;
    QStringList anfang;
    QStringList rahmenSoll;  // the frame lines the text has: those of the start and the check's
    Modell modell;
    QSet<QString> gesehen;
    QString markiert;               // the text as the protected blocks were taken
    QVector<QTextBlock> schutz;     // its protected lines' blocks
    QByteArray gespeichert;
    std::mt19937 rng;
    int schritt = 0, neue = 0;
};

TEST_F(EditorZufall, TastenfolgenVerlierenKeineZeile)
{
    const int erste = ersteSaat();
    for (int saat = erste; saat < erste + runden() && !HasFailure(); ++saat) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat);
        if (saat > erste) {
            TearDown();
            h.reset();
            meldungen.boxen.clear();
            gesehen.clear();
            schritt = 0;
            QFile::remove(ordner.filePath(QStringLiteral("vetlon.bak")));
            SetUp();
        }
        lauf(unsigned(saat));
    }
}

} // namespace
} // namespace vetlon
