#include "platform/gui/druckausgabe.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/dateilesen.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Qt's names inside its print dialog: the output file field and the slot that tests the fields
// and then accepts.
constexpr char kAusgabefeld[] = "filename";
constexpr char kFeldpruefung[] = "_q_checkFields";

QLineEdit* ausgabefeld(QPrintDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(kAusgabefeld));
}

// The dialog's own buttons ("Drucken", "Abbrechen"), not those of a dialog it opens.
QDialogButtonBox* knopfleiste(QPrintDialog& dialog)
{
    const QList<QDialogButtonBox*> leisten =
        dialog.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return leisten.size() == 1 ? leisten.front() : nullptr;
}

bool hatSlot(const QObject& objekt, const char* name)
{
    const QMetaObject* meta = objekt.metaObject();
    return meta->indexOfSlot(QMetaObject::normalizedSignature((QByteArray(name) + "()").constData())) >= 0;
}

} // namespace

QString druckausgabeGesperrt(const QString& ausgabedatei)
{
    return ausgabedatei.isEmpty() ? QString() : keineGewoehnlicheDatei(ausgabedatei);
}

QString druckausgabeGesperrt(const QPrinter& drucker)
{
    return drucker.outputFormat() == QPrinter::PdfFormat ? druckausgabeGesperrt(drucker.outputFileName()) : QString();
}

void druckausgabeAblehnen(Meldungen& meldungen, const QString& grund)
{
    meldungen.melden(Boxart::Fehler, QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet werden.\r"
                                                    "Die Fehlermeldung lautet: ")
                                         + grund + QStringLiteral("."));
}

bool druckausgabePruefen(QPrintDialog& dialog, Meldungen& meldungen)
{
    QLineEdit* feld = ausgabefeld(dialog);
    QDialogButtonBox* knoepfe = knopfleiste(dialog);
    if (!feld || !knoepfe || !hatSlot(dialog, kFeldpruefung))
        return false;
    const QByteArray slot = QByteArray("1") + kFeldpruefung + "()";   // as SLOT() writes it
    if (!QObject::disconnect(knoepfe, SIGNAL(accepted()), &dialog, slot.constData()))
        return false;
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, [&dialog, feld, &meldungen] {
        // Qt reads the field only while printing into a file is chosen.
        const QString grund = feld->isEnabled() ? druckausgabeGesperrt(feld->text()) : QString();
        if (!grund.isEmpty()) {
            druckausgabeAblehnen(meldungen, grund);
            return;
        }
        QMetaObject::invokeMethod(&dialog, kFeldpruefung, Qt::DirectConnection);
    });
    return true;
}

} // namespace vetlon
