// The state choice of both school-holiday imports.
#include "dialogs/bundeslandwahl.h"

#include <QComboBox>
#include <QEvent>

#include "dialogs/eingabe.h"
#include "evaluation/ferdatei.h"
#include "settings/einstellungen.h"

namespace vetlon {

namespace {
// The state dialog sets its own caption when shown; this keeps the school year's caption. The
// dialog keeps its designed width: a window manager shortens a caption it cannot show whole, and
// a dialog widened for it would only stand empty at the right.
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
        return false;
    }

private:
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
