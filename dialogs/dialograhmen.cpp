#include "dialogs/dialograhmen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/gui/textfarben.h"

namespace vetlon {

// ---- arithmetic -------------------------------------------------------------------------------

AnpassungA anpassungA(QSize groesse, QSize arbeitsbereich, bool mindestgroesse, int rollbalken)
{
    AnpassungA r;
    if (mindestgroesse && groesse.height() <= arbeitsbereich.height() && groesse.width() <= arbeitsbereich.width()) {
        r.veraenderbar = false;
        r.groesse = groesse;
        r.maximum = groesse;
        return r;
    }
    r.veraenderbar = true;
    // Room for the scroll bars, but never larger than the work area.
    const int h = std::min(groesse.height() + rollbalken, arbeitsbereich.height());
    const int w = std::min(groesse.width() + rollbalken, arbeitsbereich.width());
    r.groesse = QSize(w, h);
    r.maximum = QSize(std::min(w, arbeitsbereich.width()), std::min(h, arbeitsbereich.height()));
    return r;
}

AnpassungB anpassungB(QSize groesse, QSize arbeitsbereich, bool mindestgroesse, int rollbalken)
{
    AnpassungB r;
    r.groesse = groesse;
    if (groesse.height() > arbeitsbereich.height() || groesse.width() > arbeitsbereich.width()) {
        r.groesse = QSize(std::min(groesse.width() + rollbalken, arbeitsbereich.width()),
                          std::min(groesse.height() + rollbalken, arbeitsbereich.height()));
    }
    r.minimum = mindestgroesse ? r.groesse : QSize(0, 0);
    return r;
}

// ---- the application ----------------------------------------------------------------------------

void anwendungMinimieren(QWidget& hauptfenster)
{
    QWidget* h = &hauptfenster;
    if (h->isMinimized() && h->isHidden())
        return;  // already minimised into the tray
    if (h->isHidden()) {
        h->showMinimized();
        return;
    }
    // Only the state changes, as when the window manager minimises the window: whatever takes
    // the window from there (the tray hides it) is not undone by showing it again afterwards.
    h->setWindowState(h->windowState() | Qt::WindowMinimized);
}

void setzeTag(QWidget* w, int tag) { w->setProperty("Tag", tag); }
int tagVon(const QWidget* w) { return w->property("Tag").toInt(); }

// ---- static-text twins --------------------------------------------------------------------------

Zwillingstext::Zwillingstext(const QString& text, Art art, QWidget* parent, QAbstractButton* gebunden)
    : QLabel(text, parent), m_art(art), m_gebunden(gebunden)
{
    // The text stands in for the box's caption, so it shows the dialog's font colour.
    setForegroundRole(QPalette::WindowText);
    if (gebunden) {
        setzeTag(this, tagVon(gebunden));
        // Its "&" marks the box's access key, so it is underlined and not shown.
        setBuddy(gebunden);
    }
}

QAbstractButton* Zwillingstext::box() const
{
    if (m_gebunden)
        return m_gebunden;
    const int tag = tagVon(this);
    if (m_art == Art::RadioNachTag) {
        for (QRadioButton* rb : window()->findChildren<QRadioButton*>())
            if (tagVon(rb) == tag)
                return rb;
    } else if (m_art == Art::CheckNachTag) {
        for (QCheckBox* cb : window()->findChildren<QCheckBox*>())
            if (tagVon(cb) == tag)
                return cb;
    }
    return nullptr;
}

void Zwillingstext::showEvent(QShowEvent* e)
{
    // A twin found by its Tag knows its box only once the dialog is complete.
    if (!buddy())
        if (QAbstractButton* b = box())
            setBuddy(b);
    QLabel::showEvent(e);
}

void Zwillingstext::klicken()
{
    if (!isEnabled())
        return;
    QAbstractButton* b = box();
    if (!b)
        return;
    switch (m_art) {
    case Art::RadioNachTag:
        b->setFocus(Qt::MouseFocusReason);
        if (b->isEnabled())
            b->click();
        return;
    case Art::CheckNachTag:
        if (b->isEnabled())
            b->click();
        b->setFocus(Qt::MouseFocusReason);
        return;
    case Art::Gebunden:
        if (b->isEnabled()) {
            b->click();
            b->setFocus(Qt::MouseFocusReason);
        }
        return;
    case Art::GebundenOhneFokus:
        if (b->isEnabled())
            b->click();
        return;
    }
}

void Zwillingstext::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        klicken();
}

// ---- the frame ----------------------------------------------------------------------------------

namespace {

// Only the button a dialog makes its default answers Enter from a field. Qt would make every push
// button of a dialog "auto default": the first one the default of a dialog that names none, and
// any one the default once it had the focus.
void keinAutoDefault(QObject* obj)
{
    if (auto* knopf = qobject_cast<QPushButton*>(obj))
        knopf->setAutoDefault(false);
}

bool istEnter(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return && k->modifiers() == Qt::NoModifier)
           || (k->key() == Qt::Key_Enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

} // namespace

// The frame's rules on keys and buttons, watched application-wide: Esc must reach the frame
// before the focused control acts on it. One filter serves every dialog frame; it hands each
// event to the frame that holds its widget.
class Dialogregeln : public QObject {
public:
    using QObject::QObject;

    // Installs the filter unless it is already there (it goes with the application).
    static void einrichten()
    {
        static QPointer<Dialogregeln> filter;
        if (filter || !qApp)
            return;
        filter = new Dialogregeln(qApp);
        qApp->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::Polish)
            return QObject::eventFilter(obj, e);
        auto* w = qobject_cast<QWidget*>(obj);
        auto* rahmen = w ? qobject_cast<Dialograhmen*>(w->window()) : nullptr;
        if (rahmen && rahmen->regelnAnwenden(obj, e))
            return true;
        return QObject::eventFilter(obj, e);
    }
};

Dialograhmen::Dialograhmen(QWidget* owner) : QDialog(owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dialog grows to what its controls need as far as the work area allows; beyond that
    // its content scrolls. Where it fits, the scroll bars stay hidden.
    m_rollbereich = new QScrollArea(this);
    m_rollbereich->setObjectName(QStringLiteral("rollbereich"));
    m_rollbereich->setFrameShape(QFrame::NoFrame);
    m_rollbereich->setWidgetResizable(true);
    m_rollbereich->viewport()->setAutoFillBackground(false);
    m_inhalt = new QWidget;
    m_inhalt->setObjectName(QStringLiteral("inhalt"));
    m_inhalt->setAutoFillBackground(false);
    m_rollbereich->setWidget(m_inhalt);
    layout->addWidget(m_rollbereich);
    Dialogregeln::einrichten();
}

Programmfenster* Dialograhmen::programmfenster() const
{
    if (m_programm)
        return m_programm;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* p = dynamic_cast<Programmfenster*>(w))
            return p;
        if (auto* d = qobject_cast<Dialograhmen*>(w); d && d->m_programm)
            return d->m_programm;
    }
    return nullptr;
}

QWidget* Dialograhmen::sichtbarerEditor() const
{
    Programmfenster* p = programmfenster();
    QWidget* e = p ? p->editorfenster() : nullptr;
    return e && e->isVisible() ? e : nullptr;
}

void Dialograhmen::setzeBezug(Bezug b, QWidget* eigenes)
{
    m_bezug = b;
    m_eigenerBezug = eigenes;
}

void Dialograhmen::setzeAbbrechen(QAbstractButton* knopf)
{
    m_abbrechen = knopf;
    connect(knopf, &QAbstractButton::clicked, this, &QDialog::reject);
}

bool Dialograhmen::istAbbrechen(const QWidget* w) const { return w && w == m_abbrechen.data(); }

void Dialograhmen::setzeFarbquelle(Bezug b, QWidget* eigeneAnzeige)
{
    m_farbquelle = b;
    m_eigeneAnzeige = eigeneAnzeige;
}

void Dialograhmen::setzeOptionen(bool mindestgroesse, bool dialogfenster)
{
    m_mindestgroesse = mindestgroesse;
    m_dialogfenster = dialogfenster;
}

bool Dialograhmen::optionMindestgroesse() const
{
    if (m_mindestgroesse)
        return *m_mindestgroesse;
    const Programmfenster* p = programmfenster();
    return p ? p->mindestgroesse() : true;
}

bool Dialograhmen::optionDialogfenster() const
{
    if (m_dialogfenster)
        return *m_dialogfenster;
    const Programmfenster* p = programmfenster();
    return p ? p->dialogfenster() : true;
}

QWidget* Dialograhmen::bezugsfenster() const
{
    Programmfenster* p = programmfenster();
    QWidget* haupt = p ? &p->hauptfenster() : nullptr;
    switch (m_bezug) {
    case Bezug::Hauptfenster: return haupt;
    case Bezug::EditorSonstHaupt:
        if (QWidget* e = sichtbarerEditor())
            return e;
        return haupt;
    case Bezug::EditorWennVorhanden:
        if (QWidget* e = p ? p->editorfenster() : nullptr)
            return e;
        return haupt;
    case Bezug::Eigenes:
        if (m_eigenerBezug)
            return m_eigenerBezug;
        return parentWidget() ? parentWidget()->window() : nullptr;
    }
    return nullptr;
}

QWidget* Dialograhmen::farbanzeige() const
{
    Programmfenster* p = programmfenster();
    QWidget* hauptanzeige = p ? p->hauptanzeige() : nullptr;
    switch (m_farbquelle) {
    case Bezug::Hauptfenster: return hauptanzeige;
    case Bezug::EditorSonstHaupt:
    case Bezug::EditorWennVorhanden:
        if (sichtbarerEditor())
            if (QWidget* text = p->editortext())
                return text;
        return hauptanzeige;
    case Bezug::Eigenes: return m_eigeneAnzeige;
    }
    return nullptr;
}

QSize Dialograhmen::noetigeGroesse() const
{
    // Controls placed by position count with their bounding box; a layout knows its own minimum.
    if (!m_inhalt->layout()) {
        QRect kinder;
        for (const QWidget* k : m_inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // An empty label shows nothing, wherever it stands.
            const auto* l = qobject_cast<const QLabel*>(k);
            if (k->isHidden() || (l && l->text().isEmpty() && l->pixmap().isNull()))
                continue;
            kinder |= k->geometry();
        }
        if (kinder.isValid())
            m_inhalt->setMinimumSize(m_inhalt->minimumSize().expandedTo(QSize(kinder.right() + 1, kinder.bottom() + 1)));
        return m_inhalt->minimumSize();
    }
    m_inhalt->layout()->activate();
    return m_inhalt->minimumSizeHint().expandedTo(m_inhalt->minimumSize()).expandedTo(m_inhalt->layout()->totalMinimumSize());
}

void Dialograhmen::rahmenAnwenden() { anwenden(size()); }

void Dialograhmen::anwenden(QSize entwurf)
{
    // The work area of the screen that holds the reference window.
    QWidget* bezug = m_anpassung != Anpassung::Keine ? bezugsfenster() : nullptr;
    if (bezug == this)
        bezug = nullptr;
    const QRect bezugsrahmen = bezug ? sichtbarerRahmen(*bezug) : QRect();
    const QRect bereich = arbeitsbereichFuer(bezug ? bezugsrahmen : sichtbarerRahmen(*this));
    const QSize arbeitsbereich = bereich.size();
    const bool mindestgroesse = optionMindestgroesse();
    const QSize minimum = noetigeGroesse();
    // Title bar and borders, guessed from another window until the dialog's own are known.
    const QMargins raender = rahmenraender(*this);
    const QSize zugabe(raender.left() + raender.right(), raender.top() + raender.bottom());
    // The designed size, or what the controls need if that is more; the fitting works on the
    // outer size, so that the title bar stays on the screen too.
    const QSize aussen = entwurfImRahmen(entwurf, raender).expandedTo(minimum) + zugabe;
    const int rollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize keinMinimum(0, 0);

    if (m_anpassung == Anpassung::A) {
        const AnpassungA a = anpassungA(aussen, arbeitsbereich, mindestgroesse, rollbalken);
        if (a.veraenderbar) {
            // Smaller at will, showing scroll bars, but never larger than this.
            setMinimumSize(keinMinimum);
            setMaximumSize((a.maximum - zugabe).expandedTo(keinMinimum));
            resize((a.groesse - zugabe).expandedTo(keinMinimum));
        } else {
            setFixedSize(a.groesse - zugabe);
        }
    } else if (m_anpassung == Anpassung::B) {
        const AnpassungB b = anpassungB(aussen, arbeitsbereich, mindestgroesse, rollbalken);
        const QSize innen = (b.groesse - zugabe).expandedTo(keinMinimum);
        setMinimumSize(keinMinimum);
        setMaximumSize(maximumSize().expandedTo(innen));
        resize(innen);
        setMinimumSize(mindestgroesse ? size() : keinMinimum);
    } else {
        // Placed by the window itself; it only never gets smaller than its controls.
        setMinimumSize(minimumSize().expandedTo(minimum));
        resize(entwurf.expandedTo(minimum));
    }

    if (m_anpassung != Anpassung::Keine) {
        zentriertSetzen(*this, bezug ? bezugsrahmen : bereich, bezug != nullptr);
        // With the real frame, sizes and place once more, from the same designed size: the
        // size given now already holds the scroll bars' room. It replaces the centring's own
        // callback: it centres again itself.
        QPointer<Dialograhmen> selbst(this);
        nachEchtemRahmen(*this, kPlatzierung, [selbst, entwurf] {
            if (selbst && selbst->isVisible())
                selbst->anwenden(entwurf);
        });
    }

    farbenAnwenden();
}

void Dialograhmen::farbenAnwenden()
{
    // Colours: those of the text the user sees, or the system's.
    QWidget* anzeige = optionDialogfenster() ? farbanzeige() : nullptr;
    if (anzeige) {
        const QColor hinten = anzeige->palette().color(QPalette::Active, QPalette::Base);
        const QColor vorn = anzeige->palette().color(QPalette::Active, QPalette::Text);
        // Disabled controls show a colour of their own between text and ground: the system's
        // grey may be the very colour of the text on a dark ground.
        QPalette p = QApplication::palette(this);
        grundfarbeSetzen(p, QPalette::Window, hinten);
        schriftfarbeSetzen(p, QPalette::WindowText, vorn, hinten);
        setPalette(p);
        for (QWidget* w : m_farbziele) {
            QPalette q = QApplication::palette(w);
            for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
                grundfarbeSetzen(q, rolle, hinten);
            for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                schriftfarbeSetzen(q, rolle, vorn, hinten);
            w->setPalette(q);
        }
    } else {
        setPalette(QApplication::palette(this));
        for (QWidget* w : m_farbziele)
            w->setPalette(QApplication::palette(w));
    }
}

void Dialograhmen::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        // Before the dialog picks a default among its buttons as it shows.
        for (QPushButton* knopf : findChildren<QPushButton*>())
            keinAutoDefault(knopf);
        rahmenAnwenden();
    }
    QDialog::showEvent(e);
}

void Dialograhmen::escGedrueckt() { reject(); }

QSize Dialograhmen::entwurfImRahmen(QSize entwurf, const QMargins& raender) const
{
    (void)raender;
    return entwurf;
}

bool Dialograhmen::regelnAnwenden(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::Polish) {
        keinAutoDefault(obj);  // a button that joins the dialog after it was shown
        return false;
    }
    if (!isVisible())
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
        escGedrueckt();
        return true;
    }
    // A push button with the focus answers Enter itself, whichever is the default.
    auto* knopf = qobject_cast<QPushButton*>(obj);
    if (knopf && istEnter(k) && knopf->isEnabled()) {
        knopf->click();
        return true;
    }
    return false;
}

void Dialograhmen::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || m_minimiert || !(windowState() & Qt::WindowMinimized))
        return;
    // When the program is already minimised the dialog just goes along with it.
    Programmfenster* p = programmfenster();
    if (p && p->hauptfenster().isMinimized())
        return;
    m_minimiert = true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (p)
        anwendungMinimieren(p->hauptfenster());
    m_minimiert = false;
}

} // namespace vetlon
