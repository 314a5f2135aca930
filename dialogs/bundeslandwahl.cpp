// The state choice of both school-holiday imports.
#include "dialogs/bundeslandwahl.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "dialogs/eingabe.h"
#include "evaluation/ferdatei.h"
#include "settings/einstellungen.h"

namespace vetlon {

namespace {
// The width a window needs for the window manager to show `titel` whole: the caption in a bold
// face of the title bar's font, with room for the symbol and the three buttons beside it.
int titelbreite(const QWidget& fenster, const QString& titel)
{
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    schrift.setBold(true);
    const int knopf = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
    return QFontMetrics(schrift).horizontalAdvance(titel) + 5 * knopf;
}

// The state dialog sets its own caption when shown; this keeps the school year's caption, and
// widens the dialog so that the caption shows, as far as the work area allows.
class Titelhalter : public QObject {
public:
    Titelhalter(QWidget* fenster, QString titel) : QObject(fenster), m_fenster(fenster), m_titel(std::move(titel))
    {
        fenster->installEventFilter(this);
        fenster->setWindowTitle(m_titel);
    }
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj == m_fenster && e->type() == QEvent::WindowTitleChange && m_fenster->windowTitle() != m_titel)
            m_fenster->setWindowTitle(m_titel);
        // Before the dialog fits and centres itself on showing.
        if (obj == m_fenster && e->type() == QEvent::Show && !e->spontaneous())
            verbreitern();
        return false;
    }

private:
    void verbreitern()
    {
        const QScreen* bildschirm = m_fenster->screen() ? m_fenster->screen() : QGuiApplication::primaryScreen();
        int hoechstens = bildschirm ? bildschirm->availableGeometry().width() : QWIDGETSIZE_MAX;
        if (const QWidget* eigner = m_fenster->parentWidget(); eigner && eigner->window()->isVisible())
            hoechstens -= eigner->window()->frameGeometry().width() - eigner->window()->width();
        const int breite = std::min(titelbreite(*m_fenster, m_titel), hoechstens);
        if (m_fenster->width() < breite)
            m_fenster->resize(breite, m_fenster->height());
    }

    QWidget* m_fenster;
    QString m_titel;
};
} // namespace

bool bundeslandWaehlen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr, const QStringList& fer,
                       Einstellungswerte& werte, QString& land, bool& mitLand)
{
    TC_FORM_Eingabe dialog(owner, meldungen, uhr);
    new Titelhalter(&dialog, ferienTitel(fer));
    dialog.C_CMBX_Bundesland->clear();
    dialog.C_CMBX_Bundesland->addItems(ferienLaender(fer));
    return dialog.FerienImportieren(land, mitLand, werte.V_WD_Bundesland, werte.V_BL_Bundeslandname);
}

} // namespace vetlon
