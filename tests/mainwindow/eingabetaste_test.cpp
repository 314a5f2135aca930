// Enter in a dialog presses only the button the dialog makes its default, and nothing in a dialog
// that names none; a push button with the focus answers Enter itself. Every dialog opened through
// its command, Enter in each kind of field it has.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mainwindow/kalendertage.h"
#include "support/dialogantworten.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

// The kinds of field a user presses Enter in.
const char* feldart(const QWidget* w)
{
    if (qobject_cast<const QDateTimeEdit*>(w))
        return "Datumsfeld";
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return "Drehfeld";
    if (qobject_cast<const QComboBox*>(w))
        return "Auswahlliste";
    if (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
        && !qobject_cast<const QComboBox*>(w->parentWidget()))
        return "Zeile";
    if (qobject_cast<const QCheckBox*>(w))
        return "Kontrollkästchen";
    if (qobject_cast<const QRadioButton*>(w))
        return "Optionsfeld";
    if (qobject_cast<const QAbstractItemView*>(w))
        return "Liste";
    if (qobject_cast<const QPushButton*>(w))
        return "Knopf";
    return nullptr;
}

// The first field of each kind a user can reach in `d`, in the dialog's order, and its place in
// the list of all its widgets (the same again when the dialog is opened anew).
QList<QPair<QString, int>> felder(QDialog& d)
{
    QList<QPair<QString, int>> gefunden;
    QStringList arten;
    const QList<QWidget*> alle = d.findChildren<QWidget*>();
    for (int i = 0; i < alle.size(); ++i) {
        QWidget* w = alle[i];
        const char* art = feldart(w);
        if (!art || arten.contains(QLatin1String(art)) || !w->isVisibleTo(&d) || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // A push button that is the default is pressed by Enter anyway.
        if (auto* k = qobject_cast<QPushButton*>(w); k && k->isDefault())
            continue;
        arten << QLatin1String(art);
        gefunden.append({QLatin1String(art), i});
    }
    return gefunden;
}

class Eingabetaste : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = gezeigtesFenster();
        h->C_Timer_Alarm->stop();
    }
    void TearDown() override { h.reset(); }

    QByteArray datei() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs `befehl`; in the dialog it opens clicks the buttons `weg` one by one, each opening
    // the next dialog, and hands the last one to `ziel`. Every dialog shown meanwhile ends as
    // Cancel: one a pressed button opens, one a command shows again.
    static void imDialog(QAction* befehl, const QStringList& weg, const std::function<void(QDialog&)>& ziel)
    {
        int schritt = 0;
        bool erreicht = false;
        Dialogantworten alle([](QDialog&) { return true; }, [&](QDialog& d) {
            const int s = schritt++;
            if (s < weg.size()) {
                auto* k = d.findChild<QPushButton*>(weg[s]);
                EXPECT_NE(k, nullptr) << weg[s].toStdString();
                if (k)
                    k->click();
            } else if (s == weg.size()) {
                erreicht = true;
                ziel(d);
            }
            return int(QDialog::Rejected);
        });
        befehl->trigger();
        EXPECT_TRUE(erreicht) << befehl->text().toStdString() << " " << weg.join(u' ').toStdString();
    }

    // Opens the dialog once per kind of field in it: Enter in that field must press `standard`
    // (the default button's name; empty: none), Enter on a push button that button. No line edit
    // of the dialog stops at Qt's 32,767 characters.
    void pruefen(QAction* befehl, const QStringList& weg, const char* standard)
    {
        const std::string was = (befehl->text() + u' ' + weg.join(u' ')).toStdString();
        QList<QPair<QString, int>> liste;
        imDialog(befehl, weg, [&](QDialog& d) {
            liste = felder(d);
            for (QLineEdit* z : d.findChildren<QLineEdit*>())
                EXPECT_NE(z->maxLength(), 32767) << was << " " << z->objectName().toStdString();
        });
        ASSERT_FALSE(liste.isEmpty()) << was;
        for (const auto& [art, stelle] : liste) {
            QString gedrueckt, erwartet;
            imDialog(befehl, weg, [&](QDialog& d) {
                QWidget* feld = d.findChildren<QWidget*>().value(stelle);
                ASSERT_NE(feld, nullptr);
                for (QPushButton* k : d.findChildren<QPushButton*>())
                    QObject::connect(k, &QPushButton::clicked, &d, [&gedrueckt, k] {
                        if (gedrueckt.isEmpty())
                            gedrueckt = k->objectName();
                    });
                erwartet = art == QLatin1String("Knopf") ? feld->objectName() : QLatin1String(standard);
                feld->setFocus(Qt::TabFocusReason);
                QTest::keyClick(feld, Qt::Key_Return);
            });
            EXPECT_EQ(gedrueckt.toStdString(), erwartet.toStdString()) << was << ": Enter in " << art.toStdString();
        }
    }

    std::unique_ptr<TC_FORM_Haupt> h;
};

TEST_F(Eingabetaste, InJedemDialogNurDerStandardknopf)
{
    pruefen(h->C_MItem_eingeben, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_TimerSetzen, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_Bild_suchen, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_Wecker, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_BesondereKalendertage, {}, "");
    pruefen(h->C_MItem_Vetlonblockauswahl, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_Vetlonblockfarbe, {}, "C_PSBT_Ok");
    pruefen(h->C_MItem_NeuerVetlon, {}, "C_PSBT_OK");
    pruefen(h->C_MItem_eingeben, {QStringLiteral("C_PSBT_DatumBerechnen")}, "C_PSBT_OK");
    pruefen(h->C_MItem_NeuerVetlon, {QStringLiteral("C_PSBT_Vetlonblock")}, "C_PSBT_OK");
    pruefen(h->C_MItem_NeuerVetlon, {QStringLiteral("C_PSBT_Alarmeinstellungen")}, "C_PSBT_Ok");
}

// F9, a day marked, a new year typed into the year field and Enter: the field takes the year,
// nothing is transferred and no message takes the focus, so the next year typed goes in too.
TEST_F(Eingabetaste, JahrImKalendertagefensterUebernimmtNichts)
{
    const QByteArray vorher = datei();
    meldungen.boxen.clear();
    for (const bool alle : {false, true}) {
        h->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(imNaechstenDialog([&] { QTest::keyClick(h.get(), Qt::Key_F9); }, [&](QDialog& d) {
            auto& f = dynamic_cast<TC_FORM_Kalendertage&>(d);
            f.C_DTP_Jahr->setDate(QDate(2026, 1, 10));
            if (alle) {
                f.C_CMBX_Freitag13->setFocus(Qt::TabFocusReason);
                QTest::keyClick(f.C_CMBX_Freitag13, Qt::Key_Home);  // "alle auswählen"
                ASSERT_EQ(f.C_CLSBX_Freitag13->item(0)->checkState(), Qt::Checked);
            } else {
                f.C_CLSBX_Freitag13->item(1)->setCheckState(Qt::Checked);  // 13.03.2026
            }
            QLineEdit* jahr = f.C_DTP_Jahr->findChild<QLineEdit*>();
            QTest::mouseClick(jahr, Qt::LeftButton, Qt::NoModifier, jahr->rect().center());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2027"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(f.C_DTP_Jahr->date().year(), 2027);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2028"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(f.C_DTP_Jahr->date().year(), 2028);
            EXPECT_TRUE(f.isVisible());
        })) << alle;
    }
    EXPECT_EQ(meldungen.texte().join(u'\n').toStdString(), "");
    EXPECT_TRUE(datei() == vorher);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon.bak"))));
}

} // namespace
} // namespace vetlon
