// The about box with the maker's links and the hidden guessing game.
#include "mainwindow/info.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "mainwindow/extras.h"
#include "platform/gui/desktop.h"
#include "platform/meldungen.h"

namespace vetlon {

// The game's number and attempt count are static, so every about box shares them. They keep their
// values between showings until a game is opened or restarted.
int TC_FORM_Info::V_IN_Zufallszahl = 1;
int TC_FORM_Info::V_IN_Versuche = 0;

namespace {
// Paints the box's 32×32 icon at run time on a transparent pixmap: an antialiased filled rounded
// square with a bold white "V" centred in it.
QPixmap infobild()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2f, 0x5f, 0xa8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("V"));
    return bild;
}

// Sets the size in pixels rather than points, so the fixed widget geometries below keep matching
// the text whatever the screen's resolution.
QFont tahoma(int pixel, bool unterstrichen = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixel);
    f.setUnderline(unterstrichen);
    return f;
}

// Changes only the WindowText role, the one a QLabel draws its text with; the rest of the widget's
// palette is kept.
void textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}
} // namespace

// Builds every widget at fixed coordinates on the frame's content area. Texts that depend on the
// data are left empty here, and FormShow fills them on each showing. The game's widgets are
// created now but stay hidden until the Shift+Ctrl click opens them.
TC_FORM_Info::TC_FORM_Info(QWidget* owner, Desktop& desktop, Infodaten daten)
    : Dialograhmen(owner), m_desktop(desktop), m_daten(std::move(daten))
{
    setObjectName(QStringLiteral("C_FORM_Info"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setzeBezug(Bezug::Hauptfenster);
    setzeFarbquelle(Bezug::Hauptfenster);
    setFont(tahoma(11));
    resize(340, 284);

    QWidget* f = inhalt();
    // Each label is created as a child of the content widget, named and placed in one step.
    auto label = [f](const char* name, const QString& text, const QRect& r) {
        auto* l = new QLabel(text, f);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        return l;
    };
    C_Image_1 = label("C_Image_1", {}, QRect(16, 16, 32, 32));
    C_Image_1->setPixmap(infobild());
    C_LB_Vetlon = label("C_LB_Vetlon", {}, QRect(58, 14, 276, 36));
    C_LB_Vetlon->setFont(tahoma(27));
    C_LB_portable = label("C_LB_portable", QStringLiteral("(Portable Version)"), QRect(60, 52, 270, 16));
    C_LB_copyright = label("C_LB_copyright", {}, QRect(16, 84, 310, 32));
    C_LB_copyright->setWordWrap(true);
    C_LB_Kontakt = label("C_LB_Kontakt", QStringLiteral("Das Vetlon-Team"), QRect(16, 130, 310, 24));
    C_LB_Kontakt->setToolTip(QStringLiteral("E-Mail an den Autor verfassen."));
    C_LB_Internet = label("C_LB_Internet", QStringLiteral("Vetlon im Internet"), QRect(16, 170, 310, 24));
    C_LB_Internet->setToolTip(QStringLiteral("Die Homepage von Vetlon aufrufen."));
    // Both link labels get the same underlined font and hand cursor. Their clicks arrive through
    // this dialog's eventFilter, because a QLabel has no click signal.
    for (QLabel* l : {C_LB_Kontakt, C_LB_Internet}) {
        l->setFont(tahoma(16, true));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);  // a click opens the address
    }

    C_PSBT_Ok = new QPushButton(QStringLiteral("&OK"), f);
    C_PSBT_Ok->setObjectName(QStringLiteral("C_PSBT_Ok"));
    C_PSBT_Ok->setGeometry(132, 244, 75, 25);
    connect(C_PSBT_Ok, &QPushButton::clicked, this, &QDialog::accept);

    const QString frage = QStringLiteral("Gesucht wird eine Zahl zwischen 1 und 100");
    // The game group lies over the notice and link labels, rows 80 to 200. It is therefore only
    // shown while those labels are hidden.
    C_GRBX_Easteregg = new QGroupBox(frage, f);
    C_GRBX_Easteregg->setObjectName(QStringLiteral("C_GRBX_Easteregg"));
    C_GRBX_Easteregg->setGeometry(10, 80, 320, 120);
    C_LB_Versuch = new QLabel(QStringLiteral("Ihr Versuch"), C_GRBX_Easteregg);
    C_LB_Versuch->setObjectName(QStringLiteral("C_LB_Versuch"));
    C_LB_Versuch->setGeometry(12, 28, 80, 20);
    C_EDTX_Versuch = new QLineEdit(C_GRBX_Easteregg);
    C_EDTX_Versuch->setObjectName(QStringLiteral("C_EDTX_Versuch"));
    C_EDTX_Versuch->setGeometry(96, 26, 60, 22);
    C_EDTX_Versuch->setToolTip(QStringLiteral("Hier geben Sie bitten Ihren Versuch ein."));
    C_EDTX_Versuch->installEventFilter(this);  // only digits go in
    C_PSBT_Raten = new QPushButton(QStringLiteral("&Raten"), C_GRBX_Easteregg);
    C_PSBT_Raten->setObjectName(QStringLiteral("C_PSBT_Raten"));
    C_PSBT_Raten->setGeometry(166, 24, 64, 25);
    C_PSBT_Raten->setToolTip(QStringLiteral("Eingegebene Zahl überprüfen."));
    connect(C_PSBT_Raten, &QPushButton::clicked, this, [this] { C_PSBT_RatenClick(); });
    C_PSBT_Neustart = new QPushButton(QStringLiteral("&Neues Spiel"), C_GRBX_Easteregg);
    C_PSBT_Neustart->setObjectName(QStringLiteral("C_PSBT_Neustart"));
    C_PSBT_Neustart->setGeometry(236, 24, 76, 25);
    C_PSBT_Neustart->setToolTip(QStringLiteral("Ein neues Spiel starten."));
    connect(C_PSBT_Neustart, &QPushButton::clicked, this, [this] { C_PSBT_NeustartClick(); });
    C_LB_Auswertung = new QLabel(C_GRBX_Easteregg);
    C_LB_Auswertung->setObjectName(QStringLiteral("C_LB_Auswertung"));
    C_LB_Auswertung->setGeometry(12, 64, 300, 40);
    C_LB_Auswertung->setWordWrap(true);
    // The group's caption shown in the dialog's font colour.
    C_STTX_Easteregg = label("C_STTX_Easteregg", frage, QRect(18, 72, 300, 16));
    // Both the group and its caption twin start hidden; only C_LB_KontaktMouseDown shows them.
    C_GRBX_Easteregg->hide();
    C_STTX_Easteregg->hide();
}

// A spontaneous show comes from the window system, for example a restore from minimised. Only a
// show the program itself causes resets the box, so restoring the window does not drop a running
// game's view.
void TC_FORM_Info::showEvent(QShowEvent* e)
{
    Dialograhmen::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Fills the version texts and colours, then returns to the non-game view. The static game state is
// left untouched.
void TC_FORM_Info::FormShow()
{
    C_LB_copyright->setText(QStringLiteral("Copyright © 1994 - ") + m_daten.versionsjahr +
                            QStringLiteral(" Vetlon-Team. Alle Rechte vorbehalten."));
    C_LB_Vetlon->setText(QStringLiteral("Vetlon - Version ") + m_daten.version);
    // A substitute for the stored typeface may run wider: the version then gets smaller, never cut.
    QFont gross = tahoma(27);
    // Lowers the size one pixel at a time while the text is wider than the label, stopping at 12
    // pixels. For example, text 300 pixels wide at size 27 in a 276-pixel label steps down until
    // it fits.
    while (gross.pixelSize() > 12 && QFontMetrics(gross).horizontalAdvance(C_LB_Vetlon->text()) > C_LB_Vetlon->width())
        gross.setPixelSize(gross.pixelSize() - 1);
    C_LB_Vetlon->setFont(gross);
    C_LB_portable->setVisible(m_daten.portabel);

    // When optionDialogfenster() is true and farbanzeige() gives a widget, the three labels take
    // that widget's Text colour. Otherwise the title follows this dialog's palette and the links
    // are plain blue.
    QWidget* anzeige = optionDialogfenster() ? farbanzeige() : nullptr;
    if (anzeige) {
        const QColor schrift = anzeige->palette().color(QPalette::Text);
        for (QLabel* l : {C_LB_Vetlon, C_LB_Kontakt, C_LB_Internet})
            textfarbe(l, schrift);
    } else {
        textfarbe(C_LB_Vetlon, palette().color(QPalette::WindowText));
        textfarbe(C_LB_Kontakt, QColor(0, 0, 255));
        textfarbe(C_LB_Internet, QColor(0, 0, 255));
    }

    C_GRBX_Easteregg->hide();
    C_STTX_Easteregg->hide();
    C_LB_copyright->show();
    C_LB_Kontakt->show();
    C_LB_Internet->show();
    // Enter again means OK rather than guessing, until a game is opened.
    C_PSBT_Raten->setDefault(false);
    C_PSBT_Ok->setDefault(true);
}

void TC_FORM_Info::C_LB_InternetClick()
{
    m_desktop.adresseOeffnen(kHomepage);
}

// Only the left button acts. Shift and Ctrl held together open the game; any other left click
// composes a mail whose subject carries the version.
void TC_FORM_Info::C_LB_KontaktMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift)
{
    if (Button != Qt::LeftButton)
        return;
    if ((Shift & Qt::ShiftModifier) && (Shift & Qt::ControlModifier)) {
        C_LB_copyright->hide();
        C_LB_Kontakt->hide();
        C_LB_Internet->hide();
        C_GRBX_Easteregg->show();
        // The twin is placed over the group's caption before it is shown, so it never appears at
        // its constructor position.
        zwillingAusrichten();
        C_STTX_Easteregg->show();
        C_LB_Auswertung->setText(QStringLiteral(" "));
        C_EDTX_Versuch->clear();
        C_EDTX_Versuch->setReadOnly(false);
        C_PSBT_Raten->setEnabled(true);
        C_EDTX_Versuch->setFocus();
        // Opening the game always draws a new number and clears the count, and Raten becomes the
        // default button so Enter submits a guess.
        V_IN_Zufallszahl = zufallszahl();
        V_IN_Versuche = 0;
        C_PSBT_Ok->setDefault(false);
        C_PSBT_Raten->setDefault(true);
        // Any code other than 0x30 plays the information tone.
        beep(0x40);
        return;
    }
    m_desktop.adresseOeffnen(QStringLiteral("mailto:") + kKontaktEMail + QStringLiteral("?subject=Vetlon ")
                             + m_daten.version);
}

// Accepts ASCII digits and code 8 (backspace). The check below 128 rejects digits from other
// scripts that QChar::isDigit also reports, such as Arabic-Indic digits.
bool TC_FORM_Info::C_EDTX_VersuchKeyPress(QChar Key)
{
    return Key.isDigit() && Key.unicode() < 128 ? true : Key.unicode() == 8;
}

// The attempt is counted before parsing, so an empty field counts too. Empty or unparsable text,
// including numbers too large for int, is shown as "0" and judged as 0. That is always "zu klein",
// since the number drawn is at least 1.
void TC_FORM_Info::C_PSBT_RatenClick()
{
    ++V_IN_Versuche;
    bool ok = false;
    int versuch = C_EDTX_Versuch->text().toInt(&ok);
    if (!ok) {
        C_EDTX_Versuch->setText(QStringLiteral("0"));
        versuch = 0;
    }
    QString urteil;
    if (versuch < V_IN_Zufallszahl)
        urteil = QStringLiteral("zu klein.");
    else if (versuch > V_IN_Zufallszahl)
        urteil = QStringLiteral("zu groß.");
    else
        urteil = QStringLiteral("richtig. Herzlichen Glückwunsch!");
    C_LB_Auswertung->setText(QStringLiteral("Ihr ") + QString::number(V_IN_Versuche) + QStringLiteral(". Versuch ist ") +
                             urteil);
    // A correct guess locks the field and the button until C_PSBT_NeustartClick or a reopening
    // enables them again.
    if (versuch == V_IN_Zufallszahl) {
        C_PSBT_Raten->setEnabled(false);
        C_EDTX_Versuch->setReadOnly(true);
        beep(0x30);
    }
    // Focus returns to the field with its text selected, so the next guess overwrites the last
    // one.
    C_EDTX_Versuch->setFocus();
    C_EDTX_Versuch->selectAll();
}

// Unlike opening the game, a restart keeps the default button and the hidden labels as they are,
// and only resets the number, the count and the input.
void TC_FORM_Info::C_PSBT_NeustartClick()
{
    V_IN_Zufallszahl = zufallszahl();
    V_IN_Versuche = 0;
    C_EDTX_Versuch->setReadOnly(false);
    C_EDTX_Versuch->clear();
    C_PSBT_Raten->setEnabled(true);
    C_LB_Auswertung->setText(QStringLiteral("Ein neues Spiel beginnt, viel Glück!"));
    beep(0x40);
    C_EDTX_Versuch->setFocus();
    C_EDTX_Versuch->selectAll();
}

// Asks the style for the rectangle of the group's caption and maps it from the group into the
// content widget, which is the twin's parent. It widens the rectangle to the twin's preferred
// width so the text is not cut. The twin fills its background and is raised so that it hides the
// caption beneath it.
void TC_FORM_Info::zwillingAusrichten()
{
    // The twin covers the group's own caption exactly, so the caption shows once, in the dialog's colour.
    QStyleOptionGroupBox opt;
    opt.initFrom(C_GRBX_Easteregg);
    opt.text = C_GRBX_Easteregg->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect titel =
        C_GRBX_Easteregg->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, C_GRBX_Easteregg);
    QRect r(C_GRBX_Easteregg->mapTo(inhalt(), titel.topLeft()), titel.size());
    r.setWidth(std::max(r.width(), C_STTX_Easteregg->sizeHint().width()));
    C_STTX_Easteregg->setGeometry(r);
    C_STTX_Easteregg->setAutoFillBackground(true);
    C_STTX_Easteregg->raise();
}

// Adds one to the desktop's draw for 100.
int TC_FORM_Info::zufallszahl() { return 1 + m_desktop.zufall(100); }

// Code 0x30 plays the warning tone and every other code the information tone. Without a Meldungen
// object the game stays silent.
void TC_FORM_Info::beep(int art)
{
    if (m_daten.meldungen)
        m_daten.meldungen->ton(art == 0x30 ? Ton::Warnung : Ton::Information);
}

// The contact label acts on press, so the modifier keys are read as the click starts. The
// home-page label acts on release and only inside its own rectangle, so dragging off the label
// cancels it. Both events are consumed.
bool TC_FORM_Info::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == C_LB_Kontakt && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        C_LB_KontaktMouseDown(m->button(), m->modifiers());
        return true;
    }
    if (obj == C_LB_Internet && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && C_LB_Internet->rect().contains(m->position().toPoint()))
            C_LB_InternetClick();
        return true;
    }
    if (obj == C_EDTX_Versuch && e->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(e)->text();
        // Only printable characters are input; keys without one and control keys (arrows,
        // Delete, Tab, Enter, Esc, Ctrl+letter) pass, so that Esc still closes the box.
        if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127 &&
            !C_EDTX_VersuchKeyPress(text[0]))
            return true;
    }
    // Every other event and object, including accepted keys, goes on to the frame's handling.
    return Dialograhmen::eventFilter(obj, e);
}

} // namespace vetlon
