#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/dialograhmen.h"

namespace vetlon {
namespace {

const QSize kArbeitsbereich(1000, 800);
constexpr int kRollbalken = 17;

TEST(Dialograhmen, AnpassungA)
{
    struct Fall {
        QSize groesse;
        bool mindestgroesse;
        bool veraenderbar;
        QSize erwartet;
    } faelle[] = {
        {{400, 300}, true, false, {400, 300}},   // fits: fixed, unchanged
        {{1000, 800}, true, false, {1000, 800}}, // exactly the work area still fits
        {{400, 300}, false, true, {417, 317}},   // option off: sizeable, with scroll-bar room
        {{1200, 300}, true, true, {1000, 317}},  // too wide: no wider than the work area
        {{400, 795}, false, true, {417, 800}},   // room for scroll bars cut at the work area
    };
    for (const Fall& f : faelle) {
        const AnpassungA a = anpassungA(f.groesse, kArbeitsbereich, f.mindestgroesse, kRollbalken);
        EXPECT_EQ(a.veraenderbar, f.veraenderbar) << f.groesse.width() << "x" << f.groesse.height();
        EXPECT_EQ(a.groesse, f.erwartet);
        EXPECT_EQ(a.maximum, f.erwartet);  // never larger than this size
    }
}

TEST(Dialograhmen, AnpassungB)
{
    struct Fall {
        QSize groesse;
        bool mindestgroesse;
        QSize erwartet, minimum;
    } faelle[] = {
        {{276, 228}, true, {276, 228}, {276, 228}},  // fits: design size, cannot be made smaller
        {{276, 228}, false, {276, 228}, {0, 0}},
        {{600, 900}, true, {617, 800}, {617, 800}},  // too high: scroll-bar room, cut at the work area
        {{1100, 268}, false, {1000, 285}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        const AnpassungB b = anpassungB(f.groesse, kArbeitsbereich, f.mindestgroesse, kRollbalken);
        EXPECT_EQ(b.groesse, f.erwartet) << f.groesse.width() << "x" << f.groesse.height();
        EXPECT_EQ(b.minimum, f.minimum);
    }
}

TEST(Dialograhmen, Zentrieren)
{
    const QSize d(300, 200);
    struct Fall {
        const char* name;
        QRect bezug;
        QPoint erwartet;
    } faelle[] = {
        {"centred", {100, 100, 600, 400}, {250, 200}},
        {"reference half outside on the left", {-500, 100, 600, 400}, {0, 200}},
        {"reference near the right edge", {800, 100, 600, 400}, {700, 200}},
        {"reference near the bottom", {100, 700, 600, 400}, {250, 600}},
        {"reference above the screen", {100, -300, 600, 200}, {250, 0}},
        {"odd difference truncates toward zero", {10, 10, 299, 199}, {10, 10}},
        {"no reference: the work area", {0, 0, 1000, 800}, {350, 300}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zentrieren(f.bezug, d, QRect(QPoint(0, 0), kArbeitsbereich)), f.erwartet) << f.name;

    // A work area that does not start at 0,0: below a top panel, and on a second screen.
    const QRect unterLeiste(0, 30, 1000, 770);
    EXPECT_EQ(zentrieren({100, -300, 600, 200}, d, unterLeiste), QPoint(250, 30));
    EXPECT_EQ(zentrieren({100, 700, 600, 400}, d, unterLeiste), QPoint(250, 600));
    const QRect zweiter(1920, 0, 1280, 1024);
    EXPECT_EQ(zentrieren({2000, 100, 600, 400}, d, zweiter), QPoint(2150, 200));
    EXPECT_EQ(zentrieren({3100, 100, 600, 400}, d, zweiter), QPoint(2900, 200));
    EXPECT_EQ(zentrieren({1500, 100, 600, 400}, d, zweiter), QPoint(1920, 200));
}

// Counts the key presses a control itself sees.
class Tastenzaehler : public QObject {
public:
    int tasten = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++tasten;
        return false;
    }
};

TEST(Dialograhmen, EscBrichtInJederSteuerelementartAb)
{
    using Fabrik = std::function<QWidget*(QWidget*)>;
    const std::pair<const char*, Fabrik> arten[] = {
        {"line edit", [](QWidget* p) { return new QLineEdit(QStringLiteral("Text"), p); }},
        {"combo box", [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItems({QStringLiteral("5"), QStringLiteral("10")});
             return c;
         }},
        {"editable combo box", [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             c->addItem(QStringLiteral("5"));
             return c;
         }},
        {"check box", [](QWidget* p) { return new QCheckBox(QStringLiteral("als &Wecker"), p); }},
        {"radio button", [](QWidget* p) { return new QRadioButton(QStringLiteral("vor"), p); }},
        {"spin box", [](QWidget* p) { return new QSpinBox(p); }},
        {"time picker", [](QWidget* p) { return new QTimeEdit(p); }},
        {"date picker with popup", [](QWidget* p) {
             auto* d = new QDateEdit(p);
             d->setCalendarPopup(true);
             return d;
         }},
        {"plain text", [](QWidget* p) { return new QPlainTextEdit(p); }},
        {"rich text", [](QWidget* p) { return new QTextEdit(p); }},
        {"push button", [](QWidget* p) { return new QPushButton(QStringLiteral("&OK"), p); }},
        {"list", [](QWidget* p) {
             auto* l = new QListWidget(p);
             l->addItem(QStringLiteral("Eintrag"));
             return l;
         }},
        {"table", [](QWidget* p) { return new QTableWidget(3, 3, p); }},
    };
    for (const auto& [name, fabrik] : arten) {
        Dialograhmen d;
        d.setzeOptionen(true, false);
        auto* layout = new QVBoxLayout(d.inhalt());
        QWidget* steuer = fabrik(d.inhalt());
        layout->addWidget(steuer);
        Tastenzaehler zaehler;
        steuer->installEventFilter(&zaehler);
        QTimer::singleShot(0, &d, [&] {
            steuer->setFocus();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QWidget* ziel = d.focusWidget() ? d.focusWidget() : steuer;
            QApplication::sendEvent(ziel, &esc);
        });
        QTimer::singleShot(3000, &d, [&] { d.done(42); });  // never hang on a failure
        EXPECT_EQ(d.exec(), QDialog::Rejected) << name;
        EXPECT_EQ(zaehler.tasten, 0) << name << ": the control saw the key";
    }
}

// A text control in its own colours, filling `fenster`.
QPlainTextEdit* farbigerText(QWidget& fenster, QColor hinten, QColor vorn)
{
    fenster.setGeometry(100, 100, 600, 400);
    auto* text = new QPlainTextEdit(&fenster);
    QPalette p = text->palette();
    p.setColor(QPalette::Base, hinten);
    p.setColor(QPalette::Text, vorn);
    text->setPalette(p);
    return text;
}

// A stand-in for the main window, which lends the program's windows to the dialogs it owns.
class Programm : public QWidget, public Programmfenster {
public:
    QPlainTextEdit* anzeige = farbigerText(*this, QColor(0xff, 0xff, 0xb0), QColor(Qt::black));
    QWidget editor;
    QPlainTextEdit* editorText = farbigerText(editor, QColor(Qt::darkBlue), QColor(Qt::yellow));
    bool editorDa = true;
    bool optionMindestgroesse = false;
    bool optionDialogfenster = true;

    QWidget& hauptfenster() override { return *this; }
    QWidget* hauptanzeige() override { return anzeige; }
    QWidget* editorfenster() override { return editorDa ? &editor : nullptr; }
    QWidget* editortext() override { return editorDa ? editorText : nullptr; }
    bool mindestgroesse() const override { return optionMindestgroesse; }
    bool dialogfenster() const override { return optionDialogfenster; }
};

TEST(Dialograhmen, MinimierenMinimiertDasProgrammUndDerDialogBleibtModal)
{
    Programm haupt;
    haupt.show();
    Dialograhmen d(&haupt);
    d.setzeOptionen(true, false);
    d.resize(300, 200);  // an empty dialog would otherwise have no size at all
    bool sichtbar = false, modal = false, selbstMinimiert = true;
    QTimer::singleShot(0, &d, [&] {
        d.setWindowState(d.windowState() | Qt::WindowMinimized);
        sichtbar = d.isVisible();
        modal = QApplication::activeModalWidget() == &d;
        selbstMinimiert = d.isMinimized();
        d.reject();
    });
    QTimer::singleShot(3000, &d, [&] { d.done(42); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(haupt.isMinimized());
    EXPECT_TRUE(sichtbar);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(selbstMinimiert);
}

TEST(Dialograhmen, AnpassungBeimZeigen)
{
    {
        Dialograhmen d;
        d.setzeOptionen(true, false);
        d.resize(300, 200);
        d.show();
        EXPECT_EQ(d.minimumSize(), QSize(300, 200));  // fixed
        EXPECT_EQ(d.maximumSize(), QSize(300, 200));
    }
    {
        Dialograhmen d;
        d.setzeOptionen(false, false);
        d.resize(300, 200);
        d.show();
        // Sizeable, with room for the scroll bars, which show only once the user makes it smaller.
        const int rollbalken = d.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &d);
        EXPECT_EQ(d.size(), QSize(300 + rollbalken, 200 + rollbalken));
        EXPECT_EQ(d.maximumSize(), d.size());
        auto* rollbereich = d.findChild<QScrollArea*>(QStringLiteral("rollbereich"));
        ASSERT_NE(rollbereich, nullptr);
        EXPECT_FALSE(rollbereich->verticalScrollBar()->isVisible());
        EXPECT_EQ(d.minimumSize(), QSize(0, 0));
    }
    {
        Dialograhmen d;
        d.setzeAnpassung(Dialograhmen::Anpassung::B);
        d.setzeOptionen(true, false);
        d.resize(276, 228);
        d.show();
        EXPECT_EQ(d.size(), QSize(276, 228));  // fits: keeps its design size
        EXPECT_EQ(d.minimumSize(), QSize(276, 228));
    }
    {
        // Controls that need more than the designed size: the dialog grows to show them all.
        Dialograhmen d;
        d.setzeOptionen(true, false);
        auto* k = new QPushButton(QStringLiteral("Weit rechts"), d.inhalt());
        k->setGeometry(250, 180, 100, 30);
        d.resize(300, 200);
        d.show();
        EXPECT_EQ(d.size(), QSize(350, 210));
        EXPECT_EQ(d.minimumSize(), QSize(350, 210));
    }
}

// A dialog whose controls need more than the screen: it takes at most the work area, frame
// included, and scrolls; every control can be scrolled into view.
TEST(Dialograhmen, ZuGrosserDialogRollt)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Dialograhmen::Anpassung anpassung : {Dialograhmen::Anpassung::A, Dialograhmen::Anpassung::B}) {
        for (const bool mindestgroesse : {true, false}) {
            Dialograhmen d;
            d.setzeAnpassung(anpassung);
            d.setzeOptionen(mindestgroesse, false);
            auto* layout = new QVBoxLayout(d.inhalt());
            auto* oben = new QPushButton(QStringLiteral("oben"), d.inhalt());
            auto* mitte = new QWidget(d.inhalt());
            mitte->setMinimumSize(bereich.width() / 2, bereich.height() + 300);
            auto* unten = new QPushButton(QStringLiteral("&Ok"), d.inhalt());
            layout->addWidget(oben);
            layout->addWidget(mitte);
            layout->addWidget(unten);
            d.resize(300, 200);
            d.show();
            QCoreApplication::processEvents();
            const std::string fall = std::to_string(int(anpassung)) + (mindestgroesse ? " mit" : " ohne") + " Mindestgröße";
            EXPECT_TRUE(bereich.contains(d.frameGeometry())) << fall;
            EXPECT_EQ(d.frameGeometry().height(), bereich.height()) << fall;
            EXPECT_LT(d.frameGeometry().width(), bereich.width()) << fall;
            auto* rollbereich = d.findChild<QScrollArea*>(QStringLiteral("rollbereich"));
            ASSERT_NE(rollbereich, nullptr);
            EXPECT_TRUE(rollbereich->verticalScrollBar()->isVisible()) << fall;
            EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible()) << fall;
            rollbereich->ensureWidgetVisible(unten);
            EXPECT_TRUE(rollbereich->viewport()->rect().contains(QRect(unten->mapTo(rollbereich->viewport(), QPoint(0, 0)), unten->size())))
                << fall;
        }
    }
}

TEST(Dialograhmen, FarbenDerSichtbarenVetlonanzeige)
{
    Programm programm;
    programm.show();

    Dialograhmen d(&programm);
    QComboBox* combo = new QComboBox(d.inhalt());
    d.setzeFarbziele({combo});
    d.setzeOptionen(true, true);
    // No visible editor: the main display's colours.
    d.rahmenAnwenden();
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(0xff, 0xff, 0xb0));
    EXPECT_EQ(d.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(d.bezugsfenster(), &programm);
    // With the editor visible the dialog takes the editor text's colours.
    programm.editor.show();
    d.rahmenAnwenden();
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(Qt::darkBlue));
    EXPECT_EQ(d.palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::darkBlue));
    EXPECT_EQ(combo->palette().color(QPalette::Text), QColor(Qt::yellow));
    EXPECT_EQ(d.bezugsfenster(), &programm.editor);
    // Dialogs tied to the main window keep its colours.
    d.setzeFarbquelle(Dialograhmen::Bezug::Hauptfenster);
    d.rahmenAnwenden();
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(0xff, 0xff, 0xb0));
    // Without the option: the system's colours.
    d.setzeOptionen(true, false);
    d.rahmenAnwenden();
    EXPECT_EQ(d.palette().color(QPalette::Window), QApplication::palette(&d).color(QPalette::Window));
    EXPECT_EQ(combo->palette().color(QPalette::Base), QApplication::palette(combo).color(QPalette::Base));
    // The special-days window follows the editor even while it is hidden, and the main window
    // without one.
    programm.editor.hide();
    d.setzeBezug(Dialograhmen::Bezug::EditorWennVorhanden);
    EXPECT_EQ(d.bezugsfenster(), &programm.editor);
    programm.editorDa = false;
    EXPECT_EQ(d.bezugsfenster(), &programm);
    programm.editorDa = true;
    d.setzeBezug(Dialograhmen::Bezug::EditorSonstHaupt);
    EXPECT_EQ(d.bezugsfenster(), &programm);
}

// The options come from the main window the owner leads to, also through a dialog that was
// given it for want of an owner; without either, the defaults.
TEST(Dialograhmen, OptionenKommenAusDemHauptmenue)
{
    Programm programm;
    Dialograhmen d(&programm);
    EXPECT_FALSE(d.optionMindestgroesse());
    EXPECT_TRUE(d.optionDialogfenster());
    programm.optionMindestgroesse = true;
    programm.optionDialogfenster = false;
    EXPECT_TRUE(d.optionMindestgroesse());
    EXPECT_FALSE(d.optionDialogfenster());

    Dialograhmen ohneEigner;
    EXPECT_TRUE(ohneEigner.optionMindestgroesse());
    EXPECT_TRUE(ohneEigner.optionDialogfenster());
    ohneEigner.setzeProgrammfenster(&programm);
    QPushButton knopf(&ohneEigner);
    Dialograhmen rechner(&knopf);
    EXPECT_EQ(rechner.programmfenster(), &programm);
    EXPECT_FALSE(rechner.optionDialogfenster());
}

void klicke(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

TEST(Dialograhmen, StatischeTexteWirkenAufIhreKnoepfe)
{
    Dialograhmen d;
    auto* layout = new QVBoxLayout(d.inhalt());
    auto* r10 = new QRadioButton(QString(), d.inhalt());
    auto* r11 = new QRadioButton(QString(), d.inhalt());
    setzeTag(r10, 10);
    setzeTag(r11, 11);
    r10->setChecked(true);
    auto* text11 = new Zwillingstext(QStringLiteral("Wecker &deaktivieren"), Zwillingstext::Art::RadioNachTag, d.inhalt());
    setzeTag(text11, 11);
    auto* c = new QCheckBox(QString(), d.inhalt());
    setzeTag(c, 5);
    auto* textC = new Zwillingstext(QStringLiteral("Os&tern"), Zwillingstext::Art::CheckNachTag, d.inhalt());
    setzeTag(textC, 5);
    auto* ueber = new QCheckBox(QString(), d.inhalt());
    auto* textUeber =
        new Zwillingstext(QStringLiteral("Übernahme"), Zwillingstext::Art::GebundenOhneFokus, d.inhalt(), ueber);
    auto* ohnePartner = new Zwillingstext(QStringLiteral("allein"), Zwillingstext::Art::RadioNachTag, d.inhalt());
    setzeTag(ohnePartner, 99);
    for (QWidget* w : std::initializer_list<QWidget*>{r10, r11, text11, c, textC, ueber, textUeber, ohnePartner})
        layout->addWidget(w);
    d.show();

    // Clicking the text of an unselected radio button selects and focuses it.
    int geklickt = 0;
    QObject::connect(r11, &QRadioButton::clicked, [&] { ++geklickt; });
    klicke(text11);
    EXPECT_TRUE(r11->isChecked());
    EXPECT_FALSE(r10->isChecked());
    EXPECT_EQ(d.focusWidget(), r11);
    EXPECT_EQ(geklickt, 1);
    // A check-box twin clicked twice leaves the box as it was, focused.
    klicke(textC);
    EXPECT_TRUE(c->isChecked());
    klicke(textC);
    EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(d.focusWidget(), c);
    // Bound without focus: the box toggles, the focus stays.
    klicke(textUeber);
    EXPECT_TRUE(ueber->isChecked());
    EXPECT_EQ(d.focusWidget(), c);
    // A disabled text does not react; a text without a box does nothing.
    textUeber->setEnabled(false);
    klicke(textUeber);
    EXPECT_TRUE(ueber->isChecked());
    klicke(ohnePartner);
    EXPECT_TRUE(r11->isChecked());
}

// A push button that joins a dialog after it was shown gets no default from having had the
// focus: once the focus has gone on, Enter in a field of a dialog that names no default presses
// nothing (Qt would have kept the button as the dialog's default).
TEST(Dialograhmen, SpaeterKnopfWirdNichtZumStandardknopf)
{
    Dialograhmen d;
    d.setzeOptionen(true, false);
    auto* layout = new QVBoxLayout(d.inhalt());
    auto* feld = new QLineEdit(d.inhalt());
    layout->addWidget(feld);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* spaet = new QPushButton(QStringLiteral("&Weiter"), d.inhalt());
    layout->addWidget(spaet);
    spaet->show();
    int gedrueckt = 0;
    QObject::connect(spaet, &QPushButton::clicked, [&] { ++gedrueckt; });
    spaet->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), spaet);
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(gedrueckt, 0);
    EXPECT_FALSE(spaet->isDefault());
    // With the focus, it answers Enter itself.
    spaet->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spaet, Qt::Key_Return);
    EXPECT_EQ(gedrueckt, 1);
}

} // namespace
} // namespace vetlon
